/*
 * Shows, tests and hides one numbered circle. A touch that lands is passed to ReactionFlowManager,
 * which decides whether it was right and hides the circle.
 */
#include "CirclePoint.h"

#include "ReactionFlowManager.h"
#include "games/kit/GameWorld.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Tween.h"

namespace ReactionFlow {

void CirclePoint::Show(int number, QQuickItem* parent, QPointF position)
{
    QQuickItem* const rectangle = item();
    if (!rectangle)
        return;
    SetParent(rectangle, parent);
    rectangle->setScale(1);
    // Position is the centre: a 60 by 60 circle at (100, 100) gets its corner at (70, 70).
    rectangle->setPosition(position - QPointF(rectangle->width(), rectangle->height()) / 2);
    order = number;
    setOrderText(QString::number(order));
    setFill(0);
    rectangle->setVisible(true);
    m_shown = true;
    // A pooled circle may still be popping up from its last use, and two routines would both set
    // the scale.
    StopAllCoroutines();
    StartCoroutine(PopUp());
}

Routine CirclePoint::PopUp()
{
    // OutBack overshoots, so the scale passes 1 briefly before it settles there.
    Routine popping =
        Tween<float>(0.4f, 1, PopSeconds, [this](float scale) { setPopScale(scale); }, {QEasingCurve::OutBack});
    co_await popping;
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
