#pragma once

#include "PoseFeed.h"
#include "motion/gestures/SpeedMotionMatch.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

/// Moves its object by `dis` in one direction over `duration` seconds, then puts it back where it was when it started.
/// Distances count y upward.
class MoveCube : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float dis MEMBER dis)
    Q_PROPERTY(float duration MEMBER duration)

public:
    using Behaviour::Behaviour;

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    /// Back at the start, at once.
    void RestPosi();

    float dis = 200;
    float duration = 0.5f;
    QPointF startPos;

protected:
    void Start() override;

private:
    void Move(QPointF direction);

    RoutineHandle m_move;
};

/// Two hand-swipe detectors on the poses of its source: a swipe that `moveRight` recognises moves the cube left, one
/// of `moveLeft` moves it right, and each draws its detector's hand path.
class MotionMatchControl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PoseFeed* source MEMBER Source)
    Q_PROPERTY(MoveCube* moveCube MEMBER moveCube)
    Q_PROPERTY(Korvato::MotionLine* rightPath MEMBER RightPath)
    Q_PROPERTY(Korvato::MotionLine* leftPath MEMBER LeftPath)
    /// The swipes recognised, each way.
    OBSERVABLE(int, rightSwipes, setRightSwipes, 0)
    OBSERVABLE(int, leftSwipes, setLeftSwipes, 0)

public:
    using Behaviour::Behaviour;

    /// The key points of a pose; null where nobody was seen.
    void OnPose(const Korvato::KeyPoints* points);

    Korvato::SpeedMotionMatch moveRight;
    Korvato::SpeedMotionMatch moveLeft;
    QPointer<MoveCube> moveCube;
    QPointer<PoseFeed> Source;
    QPointer<Korvato::MotionLine> RightPath;
    QPointer<Korvato::MotionLine> LeftPath;

protected:
    void Awake() override;
    void Start() override;
};
