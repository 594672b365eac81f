#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QPointer>

namespace TorchGame {

class TorchManager;

/// One torch on its stand. It waits out of sight beside its edge of the stage until it is shown, then stays out for
/// TorchManager::TourShowTime seconds, flashes in the last one, and slides away once lit or vanishes when it goes
/// out unlit. The layout shows `fireOn` (the flame), `isFlashing` (the flashing look; the steady look otherwise) and
/// `timeShare` (what is left of its time, from 1 to 0).
///
/// Its place counts in stage pixels of its parent, the way the stage lays it out: `showedX` from the edge it stands
/// at (inward from the left edge, or outward, so negative, from the right one), the height upward from the bottom.
class Torch : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Where its score pop-up comes up.
    Q_PROPERTY(QQuickItem* promptPoint MEMBER PromptPoint)
    Q_PROPERTY(float minHeight MEMBER minHeight)
    Q_PROPERTY(float maxHeight MEMBER maxHeight)
    /// It stands at the right edge of its parent, rather than at the left one.
    Q_PROPERTY(bool rightSide MEMBER rightSide)
    OBSERVABLE(bool, fireOn, setFireOn, false)
    OBSERVABLE(bool, isFlashing, setIsFlashing, false)
    OBSERVABLE(float, timeShare, setTimeShare, 0)
    /// Counts the times it was lit, so that the layout can burst into sparks each time.
    OBSERVABLE(int, fires, setFires, 0)

public:
    static constexpr float FlashSeconds = 1;
    static constexpr float HideDelay = 0.5f;
    /// Hit radius, in world units.
    static constexpr qreal FireRadius = 10;

    using Behaviour::Behaviour;

    void Show();
    /// Lights it when the screen point is close enough while it is out.
    void CheckFire(QPointF screenPoint);
    void Fire();
    void HideAfterFired();
    void HideAfterTimeout();

    bool Active() const { return !inactive; }
    bool Out() const { return !inactive && !doHiding && !fired; }
    bool Fired() const { return fired; }
    bool DoHiding() const { return doHiding; }
    float Timer() const { return timer; }
    float ShowedX() const { return showedX; }
    QQuickItem* RectTrans() const { return item(); }
    /// Its place now, as `showedX` and the height count it.
    QPointF AnchoredPosition() const;

    QPointer<QQuickItem> PromptPoint;
    float minHeight = 0;
    float maxHeight = 0;
    bool rightSide = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void Place(QPointF anchored);
    Routine HideLater();
    Routine SlideOut();
    TorchManager* Manager() const;

    float showedX = 0;
    float timer = 0;
    bool inactive = true;
    bool fired = false;
    bool doHiding = false;
};

} // namespace TorchGame
