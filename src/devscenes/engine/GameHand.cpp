#include "GameHand.h"

#include "Trigger.h"
#include "platform/engine/SceneObjects.h"

void GameHand::Update()
{
    std::vector<QPointer<QQuickItem>> touching;
    for (QQuickItem* other : Trigger::Touching(item()))
        touching.emplace_back(other);
    const std::vector<QPointer<QQuickItem>> before = std::exchange(m_touching, touching);
    for (const QPointer<QQuickItem>& other : touching) {
        if (std::ranges::find(before, other) == before.end())
            OnTriggerEnter(other);
        if (IsDestroyed())
            return;
    }
}

void GameHand::OnTriggerEnter(const QQuickItem* other)
{
    if (other->objectName() == tag)
        Destroy(item());
}
