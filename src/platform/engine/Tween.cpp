/*
 * Blends colours and plays an eased share over game time, one step a frame, in a coroutine that
 * ends on an exact final value.
 */
#include "Tween.h"

#include "FrameLoop.h"

QColor Lerp(const QColor& from, const QColor& to, float share)
{
    // Some easing curves overshoot, so a share of 1.1 from 0.8 to 1 would give 1.02, outside a
    // channel's range.
    const auto mix = [&](auto channel) {
        return std::clamp(Lerp((from.*channel)(), (to.*channel)(), share), 0.f, 1.f);
    };
    return QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF));
}

Routine TweenShare(float seconds, std::function<void(float)> apply, TweenStyle style)
{
    const QEasingCurve curve(style.ease);
    const Duration length = FromSeconds(seconds);
    const Duration start = FrameLoop::Instance().GameTime();
    const auto runsBackward = [&style](qint64 loop) { return style.yoyo && loop % 2 == 1; };

    while (length > Duration::zero()) {
        const Duration elapsed = FrameLoop::Instance().GameTime() - start;
        // After 5 seconds of a 2-second tween, loop is 2 and the share 0.5.
        const qint64 loop = elapsed / length;
        if (style.loops != TweenStyle::Endless && loop >= style.loops)
            break;
        const float share = ToSeconds(elapsed % length) / seconds;
        apply(float(curve.valueForProgress(runsBackward(loop) ? 1 - share : share)));
        co_await NextFrame();
    }
    // Two yoyo loops end at 0, one at 1. A length of zero comes straight here.
    apply(runsBackward(style.loops - 1) ? 0 : 1);
}
