#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QtQml/qqmlregistration.h>

namespace ReactionFlow {

/// The ring that bursts from a touched circle, on the template "CircleAni": it grows to twice its size and fades out
/// over a second, then deactivates itself. The layout shows the ring in `alpha`, red when `wrong`.
class CircleAni : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(float, alpha, setAlpha, 1)
    OBSERVABLE(bool, wrong, setWrong, false)

public:
    static constexpr float BurstSeconds = 1;
    static constexpr qreal EndScale = 2;

    using Behaviour::Behaviour;

    /// Plays at the anchored position: the ring's centre counted from its parent's centre, y upward.
    void Show(QPointF position, bool wrongTouch = false);

private:
    Routine Burst();
};

} // namespace ReactionFlow
