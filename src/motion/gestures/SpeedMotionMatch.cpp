/*
 * Turns a stream of hand key points into swipe events, in two independent ways, and paints the
 * path of a hand. SpeedMotionMatchEx tests a short sliding window for sideways distance, while
 * SpeedMotionMatch waits for the hand to become fast, collects points until it slows down, and
 * then judges the whole movement. Both copy their points into a scratch vector and share the free
 * functions HandMoveDirection and AngleBetween. AddFrame drives each detector and expects one call
 * per pose, with null for a pose that was not found.
 */
#include "SpeedMotionMatch.h"

#include "platform/engine/FrameLoop.h"

#include <QPainter>
#include <QtMath>

namespace Korvato {

namespace {

constexpr float Tiny = 0.00001f;

float Now()
{
    return ToSeconds(FrameLoop::Instance().GameTime());
}

QVector3D UnitOrZero(QVector3D vector)
{
    return vector.length() <= Tiny ? QVector3D() : vector.normalized();
}

} // namespace

// Each later point gives a unit vector from the first point, and these are blended one after
// another, half old and half new, so late points weigh more. For (0,0), (1,0), (1,1) the vectors
// point to 0 and 45 degrees and the result to 22.5 degrees. Vectors that cancel out give zero.
QVector3D HandMoveDirection(const std::vector<QVector3D>& points, int needed, std::vector<QVector3D>& buffer)
{
    if (std::ssize(points) < needed || points.empty())
        return {0, 0, 1};
    buffer.clear();
    for (std::size_t i = 1; i < points.size(); ++i)
        buffer.push_back(UnitOrZero(points[i] - points[0]));
    if (buffer.empty())
        return {0, 0, 1};
    QVector3D direction = buffer.front();
    for (std::size_t i = 1; i < buffer.size(); ++i)
        direction = UnitOrZero(direction + (buffer[i] - direction) * 0.5f);
    return direction;
}

float AngleBetween(QVector3D a, QVector3D b)
{
    const float lengths = a.length() * b.length();
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    return qRadiansToDegrees(std::acos(std::clamp(QVector3D::dotProduct(a, b) / lengths, -1.f, 1.f)));
}

void SpeedMotionMatchEx::AddFrame(const KeyPoints* points)
{
    // A single missing or unreliable pose empties the window, so a swipe is measured over
    // consecutive good poses only.
    if (!points || points->at(int(Hand)).Reliability < _minReliability) {
        _frames.clear();
        return;
    }
    // The test starts once the window overflows: with a count of 3, the fourth pose is the first
    // to be tested, on poses two to four.
    _frames.push_back(points->at(int(Hand)));
    if (std::ssize(_frames) <= _speedFrameCount)
        return;
    _frames.pop_front();

    // Only the spread in x counts here, not its order. Positions 0.30, 0.41 and 0.52 span 0.22 and
    // pass the default 0.2.
    const auto [left, right] =
        std::ranges::minmax(_frames, {}, [](const KeyPoint& point) { return point.Position.x(); });
    if (!(right.Position.x() - left.Position.x() > moveDistance))
        return;

    const QVector3D direction = HandMoveDirection();
    if (direction.isNull() || AngleBetween(direction, {1, 0, 0}) < 50)
        TriggerMovedEvent(MotionDirection::Right);
    else if (AngleBetween(direction, {-1, 0, 0}) < 50)
        TriggerMovedEvent(MotionDirection::Left);
    // Emptying the window keeps one swipe from firing again on the next pose. The time is stamped
    // after TriggerMovedEvent, which compares against the previous stamp; stamped earlier, it
    // would make every reversal look immediate.
    _frames.clear();
    lastMoveTime = Now();
}

QVector3D SpeedMotionMatchEx::HandMoveDirection()
{
    m_points.clear();
    for (const KeyPoint& point : _frames)
        m_points.push_back(point.Position);
    return Korvato::HandMoveDirection(m_points, _speedFrameCount, _handMoveDirectionBuff);
}

void SpeedMotionMatchEx::TriggerMovedEvent(MotionDirection motionDirection)
{
    // A hand that swings back after a swipe is no swipe of its own.
    if (Now() - lastMoveTime <= 1 && IsMotionDirection(motionDirection, lastMotionDirection))
        return;
    lastMotionDirection = motionDirection;
    OnMoved.Raise(motionDirection);
}

// True for opposite directions on one axis: Left and Right both halve to 1, Up and Down to 0.
// Equal directions give false, so repeated swipes the same way all pass.
bool SpeedMotionMatchEx::IsMotionDirection(MotionDirection direction1, MotionDirection direction2)
{
    // Up and Down are 0 and 1, Left and Right 2 and 3.
    return direction1 != direction2 && int(direction1) / 2 == int(direction2) / 2;
}

void SpeedMotionMatch::AddFrame(const KeyPoints* points)
{
    if (!points || points->at(int(Hand)).Reliability < _minReliability) {
        // With the default of 3, two lost poses in a row are bridged and the third drops the
        // movement.
        if (++_lostFrame >= _maxLostFrame) {
            _frames.clear();
            _isBegin = false;
        }
        return;
    }
    _lostFrame = 0;
    _frames.emplace_back(Now(), points->at(int(Hand)));

    if (!_isBegin) {
        // Before the start only the newest poses are kept. Afterwards the deque grows, so that
        // direction and length are judged over the whole movement, including the poses that
        // started it.
        while (std::ssize(_frames) > _speedFrameCount)
            _frames.pop_front();
        if (std::ssize(_frames) < _speedFrameCount)
            return;
        if (GetSpeed() > TriggerSpeed)
            _isBegin = true;
        return;
    }
    // A speed equal to TriggerSpeed neither starts nor ends a movement. Once it ends, the state is
    // reset whether or not the event was raised.
    if (GetSpeed() < TriggerSpeed) {
        if (CheckAngleAndFrameCount())
            OnMoved.Raise();
        _isBegin = false;
        _frames.clear();
    }
}

float SpeedMotionMatch::GetSpeed() const
{
    if (std::ssize(_frames) < _speedFrameCount)
        return 0;
    float sum = 0;
    const auto last = _frames.size() - 1;
    for (std::size_t i = last - std::size_t(_speedFrameCount - 1); i < last; ++i) {
        const auto& [time, point] = _frames[i];
        const auto& [nextTime, next] = _frames[i + 1];
        // Scales the step to pixels before measuring it: 0.01 in x becomes 6.4.
        const QVector3D step = (next.Position - point.Position) * QVector3D(_screenSize, 1);
        const float seconds = nextTime - time;
        if (seconds > 0)
            sum += step.length() / seconds;
    }
    return sum / float(_frames.size() - 1);
}

bool SpeedMotionMatch::CheckAngleAndFrameCount()
{
    // The enum value is the index, so the table must keep the order Up, Down, Left, Right.
    return AngleBetween(HandMoveDirection(), _MotionDirectionData[int(MoveDirection)]) < TriggerAngle
        && std::ssize(_frames) >= _minFrameCount;
}

QVector3D SpeedMotionMatch::HandMoveDirection()
{
    m_points.clear();
    for (const auto& frame : _frames)
        m_points.push_back(frame.second.Position);
    return Korvato::HandMoveDirection(m_points, _speedFrameCount, _handMoveDirectionBuff);
}

void SpeedMotionMatch::DrawHandPath()
{
    if (!motionLine)
        return;
    std::vector<KeyPoint> points;
    for (const auto& frame : _frames)
        points.push_back(frame.second);
    motionLine->SetPoints(points, true);
}

MotionLine::MotionLine(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MotionLine::SetPoints(const std::vector<KeyPoint>& points, bool flip)
{
    m_positions.clear();
    for (const KeyPoint& point : points) {
        // Flipping turns the path about the centre: x 0.25 becomes 0.75, which lies 160 right of
        // the centre at a width of 640.
        const float x = flip ? 1 - point.Position.x() : point.Position.x();
        const float y = flip ? 1 - point.Position.y() : point.Position.y();
        m_positions.emplace_back((x - 0.5f) * float(XY.width()), (y - 0.5f) * float(XY.height()), 0);
    }
    update();
}

void MotionLine::paint(QPainter* painter)
{
    // The positions count y upward from the centre.
    QPolygonF line;
    for (const QVector3D& position : m_positions)
        line << QPointF(width() / 2 + position.x(), height() / 2 - position.y());
    painter->setPen(QPen(m_color, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(line);
}

} // namespace Korvato
