#include "Trigger.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"

namespace {

QRectF SceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

} // namespace

std::vector<QQuickItem*> Trigger::Touching(const QQuickItem* object)
{
    std::vector<QQuickItem*> touching;
    if (!object)
        return touching;
    const QRectF area = SceneRect(object);
    for (Behaviour* behaviour : AllBehaviours()) {
        const auto* trigger = dynamic_cast<Trigger*>(behaviour);
        QQuickItem* const other = trigger && trigger->IsActive() ? trigger->item() : nullptr;
        if (other && other != object && area.intersects(SceneRect(other)))
            touching.push_back(other);
    }
    return touching;
}

void Fall::Update()
{
    item()->setY(item()->y() + m_speed * Time::Delta());
}
