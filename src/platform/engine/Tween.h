#pragma once

#include "Routine.h"

#include <QColor>
#include <QEasingCurve>

struct TweenStyle {
    static constexpr int Endless = -1;

    QEasingCurve::Type ease = QEasingCurve::OutQuad;
    int loops = 1;
    bool yoyo = false; ///< Every second loop runs backward, rather than from the start again.
};

template <typename T>
T Lerp(const T& from, const T& to, float share)
{
    return from * (1 - share) + to * share;
}
QColor Lerp(const QColor& from, const QColor& to, float share);

/// Calls apply once a frame with the eased share, from 0 at once to exactly 1 after the given time.
Routine TweenShare(float seconds, std::function<void(float)> apply, TweenStyle style = {});

/// A tween is a routine: start it to play it, stop it to kill it, and await it to go on when it is complete.
template <typename T>
Routine Tween(T from, T to, float seconds, std::type_identity_t<std::function<void(const T&)>> apply,
              TweenStyle style = {})
{
    return TweenShare(
        seconds, [from, to, apply = std::move(apply)](float share) { apply(Lerp(from, to, share)); }, style);
}
