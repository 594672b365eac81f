#pragma once

#include "SegmentResults.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <optional>

/// One level's pop-up: it fades in while it rises, then vanishes. Excellent ones carry a streak count.
class ScoreAnimationItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(float, alpha, setAlpha, 0)
    /// How far it has risen from its place, in layout units.
    OBSERVABLE(float, rise, setRise, 0)
    OBSERVABLE(QString, countText, setCountText)
    OBSERVABLE(bool, countShown, setCountShown, false)

public:
    static constexpr float Seconds = 0.7f;
    static constexpr float RiseTo = 269;

    using Behaviour::Behaviour;

    void ShowScore();
    /// With "X" and the count from a streak of two.
    void ShowScore(int count);

private:
    Routine Fade();
    Routine Rise();

    RoutineHandle m_fading;
    RoutineHandle m_rising;
};

/// The score pop-up of a finished feedback segment: the level of the score, and how many Excellent in a row.
class ScoreAnimation : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScoreAnimationItem* miss MEMBER Miss)
    Q_PROPERTY(ScoreAnimationItem* good MEMBER Good)
    Q_PROPERTY(ScoreAnimationItem* great MEMBER Great)
    Q_PROPERTY(ScoreAnimationItem* excellent MEMBER Excellent)

public:
    using Behaviour::Behaviour;

    void SetScore(float score);
    static Korvato::FeedbackLevel GetScoreLevel(float score);

    QPointer<ScoreAnimationItem> Miss;
    QPointer<ScoreAnimationItem> Good;
    QPointer<ScoreAnimationItem> Great;
    QPointer<ScoreAnimationItem> Excellent;

    std::optional<Korvato::FeedbackLevel> _lastScoreLevel;
    int _lastScoreCount = 0;
};
