#include "CirclePoint.h"

#include "ReactionFlowManager.h"
#include "games/kit/GameWorld.h"
#include "platform/engine/SceneObjects.h"

namespace ReactionFlow {

void CirclePoint::Show(int number, QQuickItem* parent, QPointF position)
{
    QQuickItem* const rectangle = item();
    if (!rectangle)
        return;
    SetParent(rectangle, parent);
    rectangle->setScale(1);
    rectangle->setPosition(position - QPointF(rectangle->width(), rectangle->height()) / 2);
    order = number;
    setOrderText(QString::number(order));
    setFill(0);
    rectangle->setVisible(true);
    m_shown = true;
}

void CirclePoint::Hit(QPointF screenPoint)
{
    if (!m_shown || !item() || !IsHit(*item(), screenPoint))
        return;
    if (ReactionFlowManager* const manager = ReactionFlowManager::Instance())
        manager->OnHitPoint(this);
}

bool CirclePoint::IsHit(const QQuickItem& rectangle, QPointF screenPoint)
{
    return GameWorld::Touches(rectangle, screenPoint, GameWorld::CentreOf(rectangle, rectangle), HitRadius);
}

void CirclePoint::Hide()
{
    m_shown = false;
    if (item())
        item()->setVisible(false);
}

} // namespace ReactionFlow
