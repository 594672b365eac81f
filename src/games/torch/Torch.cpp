/*
 * Runs one torch through its turn: Show brings it out, Update counts its time down, and either
 * CheckFire lights it or the time runs out. Both ends report to TorchManager and finish with
 * OnHideTorch, which brings out the next torch. The flags inactive, fired and doHiding decide
 * through Out() whether it counts time and can be lit; Show resets all three.
 */
#include "Torch.h"

#include "TorchManager.h"
#include "games/kit/AudioManager.h"
#include "games/kit/GameWorld.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

#include <QQuickItem>

namespace TorchGame {

TorchManager* Torch::Manager() const
{
    return TorchManager::Instance();
}

void Torch::Awake()
{
    // The layout's place is the shown one. Negating it mirrors the torch across its edge: 120
    // inward from the left edge becomes 120 beyond it, and -120 at the right edge becomes 120 past
    // that one.
    showedX = float(AnchoredPosition().x());
    Place({-showedX, AnchoredPosition().y()});
    inactive = true;
    setFireOn(false);
}

QPointF Torch::AnchoredPosition() const
{
    const QQuickItem* const self = item();
    const QQuickItem* const parent = self ? self->parentItem() : nullptr;
    if (!parent)
        return {};
    const qreal centreX = self->x() + self->width() / 2;
    const qreal centreY = self->y() + self->height() / 2;
    return {rightSide ? centreX - parent->width() : centreX, parent->height() - centreY};
}

void Torch::Place(QPointF anchored)
{
    QQuickItem* const self = item();
    const QQuickItem* const parent = self ? self->parentItem() : nullptr;
    if (!parent)
        return;
    const qreal edge = rightSide ? parent->width() : 0;
    self->setPosition({edge + anchored.x() - self->width() / 2, parent->height() - anchored.y() - self->height() / 2});
}

void Torch::Show()
{
    setIsFlashing(false);
    setFireOn(false);
    inactive = false;
    fired = false;
    doHiding = false;
    timer = TorchManager::TourShowTime;
    setTimeShare(1);
    Place({showedX, Random::Range(minHeight, maxHeight)});
}

void Torch::Update()
{
    if (!Out())
        return;
    timer -= Time::Delta();
    setTimeShare(std::max(timer, 0.f) / TorchManager::TourShowTime);
    if (timer <= FlashSeconds && !isFlashing())
        setIsFlashing(true);
    if (timer <= 0) {
        // Reported before hiding, because OnMissTorch reads the torch's place and HideAfterTimeout
        // moves it away.
        if (TorchManager* manager = Manager())
            manager->OnMissTorch(this);
        HideAfterTimeout();
    }
}

void Torch::CheckFire(QPointF screenPoint)
{
    if (!Out() || !item())
        return;
    TorchManager* const manager = Manager();
    const QQuickItem* const plane = manager && manager->canvas ? manager->canvas.get() : item()->parentItem();
    if (!plane)
        return;
    if (GameWorld::Touches(*plane, screenPoint, GameWorld::CentreOf(*item(), *plane), FireRadius))
        Fire();
}

void Torch::Fire()
{
    setIsFlashing(false);
    AudioManager::Singleton().PlaySound(AudioManager::FireTorch, false, false);
    // Set before the manager is told, so that a second hand in the same frame finds Out() false;
    // Update then stops the timer too.
    fired = true;
    if (TorchManager* manager = Manager())
        manager->OnFireTorch(this, timer);
    // Off and on again, so that the flame starts from its first flicker.
    setFireOn(false);
    setFireOn(true);
    setFires(fires() + 1);
    StartCoroutine(HideLater());
}

Routine Torch::HideLater()
{
    co_await Seconds(HideDelay);
    HideAfterFired();
}

void Torch::HideAfterFired()
{
    doHiding = true;
    StartCoroutine(SlideOut());
}

Routine Torch::SlideOut()
{
    const QPointF from = AnchoredPosition();
    const QPointF to(-showedX, from.y());
    // A showedX of 150 or -150 gives 250 * 0.002 = 0.5 seconds.
    const float seconds = (std::abs(showedX) + 100) * 0.002f;
    Routine slide = Tween<QPointF>(from, to, seconds, [this](const QPointF& at) { Place(at); }, {QEasingCurve::InQuad});
    co_await slide;
    setIsFlashing(false);
    setFireOn(false);
    inactive = true;
    // Comes last, since with a single torch in the list this calls Show on this same one, whose
    // flags must not be overwritten afterwards.
    if (TorchManager* manager = Manager())
        manager->OnHideTorch();
}

void Torch::HideAfterTimeout()
{
    AudioManager::Singleton().PlaySound(AudioManager::MissTorch, false, false);
    doHiding = true;
    setIsFlashing(false);
    Place({-showedX, AnchoredPosition().y()});
    if (TorchManager* manager = Manager())
        manager->OnHideTorch();
}

} // namespace TorchGame
