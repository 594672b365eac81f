/*
 * Turns hand swipes into movements of a cube. Each pose from the source goes to both detectors;
 * when one raises OnMoved, its counter goes up, the cube makes its move and the detector draws its
 * hand path. The handlers are added in Awake, before Start subscribes to the poses.
 */
#include "MotionMatchControl.h"

#include "PoseFeed.h"
#include "platform/engine/Tween.h"

using namespace Korvato;

void MoveCube::Start()
{
    startPos = item() ? item()->position() : QPointF();
}

void MoveCube::MoveLeft()
{
    Move({-1, 0});
}

void MoveCube::MoveRight()
{
    Move({1, 0});
}

void MoveCube::MoveUp()
{
    Move({0, 1});
}

void MoveCube::MoveDown()
{
    Move({0, -1});
}

void MoveCube::RestPosi()
{
    if (item())
        item()->setPosition(startPos);
}

// Targets are measured from startPos, not from where the item is, so moves do not add up. With dis
// at 200 and a start of (50, 300), MoveUp passes (0, 1) and heads for (50, 100).
void MoveCube::Move(QPointF direction)
{
    if (!item())
        return;
    // A move that comes during another starts from the start again.
    m_move.Stop();
    RestPosi();
    // The item's own y runs downward.
    const QPointF target = startPos + QPointF(direction.x(), -direction.y()) * dis;
    // The values are passed as parameters, not captured: parameters are copied into the coroutine,
    // while the lambda's captures would be gone at its first resumption after this statement.
    m_move = StartCoroutine([](MoveCube* self, QPointF from, QPointF to) -> Routine {
        co_await Tween<QPointF>(from, to, self->duration, [self](const QPointF& at) { self->item()->setPosition(at); });
        self->RestPosi();
    }(this, startPos, target));
}

void MotionMatchControl::Awake()
{
    moveRight.MoveDirection = MotionDirection::Right;
    moveLeft.MoveDirection = MotionDirection::Left;
    moveRight.motionLine = RightPath;
    moveLeft.motionLine = LeftPath;
    // The cube goes the other way to the swipe, as a mirror image would.
    moveRight.OnMoved.Add(this, [this] {
        setRightSwipes(rightSwipes() + 1);
        if (moveCube)
            moveCube->MoveLeft();
        moveRight.DrawHandPath();
    });
    moveLeft.OnMoved.Add(this, [this] {
        setLeftSwipes(leftSwipes() + 1);
        if (moveCube)
            moveCube->MoveRight();
        moveLeft.DrawHandPath();
    });
}

void MotionMatchControl::Start()
{
    if (Source)
        Source->OnPose.Add(this, [this](const PhotoSSIPtr& pose) { OnPose(pose ? &pose->keypoints : nullptr); });
}

void MotionMatchControl::OnPose(const KeyPoints* points)
{
    moveRight.AddFrame(points);
    moveLeft.AddFrame(points);
}
