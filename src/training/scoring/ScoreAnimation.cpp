/*
 * Sorts a segment's score into one of four levels and plays that level's pop-up. SetScore counts
 * how often the same level came in a row, but only the Excellent item receives the count. A pop-up
 * runs its fade and its rise as two coroutines side by side, and each puts its own value back to 0
 * at the end.
 */
#include "ScoreAnimation.h"

#include "platform/engine/Tween.h"

using namespace Korvato;

void ScoreAnimationItem::ShowScore()
{
    // An earlier pop-up may still be running; left alone, its tweens would write alpha and rise
    // against the new ones.
    m_fading.Stop();
    m_rising.Stop();
    m_fading = StartCoroutine(Fade());
    m_rising = StartCoroutine(Rise());
}

// The tweens are named: GCC 12 would destroy a temporary of the co_await expression twice.
Routine ScoreAnimationItem::Fade()
{
    Routine fade =
        Tween<float>(0, 1, Seconds, [this](const float& alpha) { setAlpha(alpha); }, {.ease = QEasingCurve::OutQuart});
    co_await fade;
    setAlpha(0);
}

Routine ScoreAnimationItem::Rise()
{
    Routine rise = Tween<float>(0, RiseTo, Seconds, [this](const float& height) { setRise(height); });
    co_await rise;
    setRise(0);
}

void ScoreAnimationItem::ShowScore(int count)
{
    setCountShown(count >= 2);
    if (count >= 2)
        setCountText("X" + QString::number(count));
    ShowScore();
}

FeedbackLevel ScoreAnimation::GetScoreLevel(float score)
{
    if (score < 0)
        return FeedbackLevel::Miss;
    score = std::min(score, 100.f);
    // Upper bounds are inclusive: 50 is a Miss, 60 Good, 80 Great and 80.5 Excellent.
    if (score <= 50)
        return FeedbackLevel::Miss;
    if (score <= 60)
        return FeedbackLevel::Good;
    if (score <= 80)
        return FeedbackLevel::Great;
    return FeedbackLevel::Excellent;
}

void ScoreAnimation::SetScore(float score)
{
    const FeedbackLevel level = GetScoreLevel(score);
    // An empty optional equals no level, so the first score starts a streak of 1.
    if (_lastScoreLevel == level) {
        ++_lastScoreCount;
    } else {
        _lastScoreLevel = level;
        _lastScoreCount = 1;
    }
    switch (level) {
    case FeedbackLevel::Miss:
        if (Miss)
            Miss->ShowScore();
        break;
    case FeedbackLevel::Good:
        if (Good)
            Good->ShowScore();
        break;
    case FeedbackLevel::Great:
        if (Great)
            Great->ShowScore();
        break;
    case FeedbackLevel::Excellent:
        if (Excellent)
            Excellent->ShowScore(_lastScoreCount);
        break;
    }
}
