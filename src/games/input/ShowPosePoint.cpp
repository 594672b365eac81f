/*
 * Keeps one marker on screen for each followed body point. In each frame that is not frozen,
 * Update fetches the points, has NomrialEffects match the number of markers to them, and centres
 * marker i on point i. While nobody is seen there are no points, so the markers are destroyed.
 */
#include "ShowPosePoint.h"

#include "InputHelper.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

void ShowPosePoint::Start()
{
    m_effects.clear();
}

void ShowPosePoint::Update()
{
    if (Frozen && Frozen())
        return;
    const std::vector<QVector3D> points = InputHelper::GetTouchPositions();
    NomrialEffects(m_effects, points);
    // Both bounds count: there are fewer markers than points when making one failed.
    for (std::size_t i = 0; i < m_effects.size() && i < points.size(); ++i) {
        QQuickItem* const effectItem = m_effects[i];
        if (!effectItem || !effectItem->parentItem())
            continue;
        // The point on the rectangle's plane, which the window shows face on, in the effect's parent.
        const QPointF at = effectItem->parentItem()->mapFromScene(points[i].toPointF());
        effectItem->setPosition(at - QPointF(effectItem->width(), effectItem->height()) / 2);
    }
}

void ShowPosePoint::NomrialEffects(std::vector<QPointer<QQuickItem>>& effects, const std::vector<QVector3D>& pints)
{
    const std::size_t before = effects.size();
    while (effects.size() > pints.size()) {
        if (effects.back())
            Destroy(effects.back());
        // Removed even if its item is already gone, or the loop would not end.
        effects.pop_back();
    }
    while (effects.size() < pints.size()) {
        QQuickItem* const made = effect && effectsParent ? Assets::Instantiate(effect, effectsParent) : nullptr;
        if (!made) {
            // Once, not in every frame.
            if (!std::exchange(m_reportedMissingEffect, true))
                Log::Error("ShowPosePoint has no effect to show or no parent for it");
            // Leaves the list short; the next frame tries again.
            break;
        }
        // At the world origin until the first move.
        made->setPosition(effectsParent->mapFromScene({0, 0}) - QPointF(made->width(), made->height()) / 2);
        effects.emplace_back(made);
    }
    if (effects.size() != before && &effects == &m_effects)
        emit effectCountChanged();
}
