#pragma once

#include "motion/model/PoseData.h"
#include "platform/engine/Event.h"
#include "ui/ThemeColour.h"

#include <QQuickPaintedItem>

#include <deque>

namespace Korvato {

enum class MotionDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };

/// The value is the tracked key point. The names are swapped: `LeftHand` follows the right wrist.
enum class MotionHand : int { LeftHand = 4, RightHand = 7 };

/// Listeners of a detector.
template <typename... Arguments>
using MotionEvent = ::Event<Arguments...>;

/// The mean direction from the first tracked point to each later one; (0, 0, 1) with fewer than `needed` points.
QVector3D HandMoveDirection(const std::vector<QVector3D>& points, int needed, std::vector<QVector3D>& buffer);
/// Degrees between two vectors; 0 when either has no length.
float AngleBetween(QVector3D a, QVector3D b);

/// Recognises a sideways swipe of one hand from the last three reliable poses.
class SpeedMotionMatchEx {
public:
    void AddFrame(const KeyPoints* points);
    QVector3D HandMoveDirection();
    void TriggerMovedEvent(MotionDirection motionDirection);
    static bool IsMotionDirection(MotionDirection direction1, MotionDirection direction2);

    MotionHand Hand = MotionHand::RightHand;
    std::deque<KeyPoint> _frames;
    int _speedFrameCount = 3;
    float _minReliability = 0.6f;
    MotionEvent<MotionDirection> OnMoved;
    float moveDistance = 0.2f;
    float lastMoveTime = 0;
    MotionDirection lastMotionDirection = MotionDirection::Up;

private:
    std::vector<QVector3D> _handMoveDirectionBuff;
    std::vector<QVector3D> m_points;
};

class MotionLine;

/// The older detector, from the hand's speed toward one direction; for the developer scene.
class SpeedMotionMatch {
public:
    static constexpr QVector3D _MotionDirectionData[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};

    void AddFrame(const KeyPoints* points);
    /// Pixels of a 640 by 480 picture a second. A step between two points of the same time counts 0.
    float GetSpeed() const;
    bool CheckAngleAndFrameCount();
    QVector3D HandMoveDirection();
    void DrawHandPath();

    MotionHand Hand = MotionHand::RightHand;
    float TriggerAngle = 40;
    float TriggerSpeed = 200;
    MotionDirection MoveDirection = MotionDirection::Right;
    MotionLine* motionLine = nullptr;
    QVector2D _screenSize{640, 480};
    std::deque<std::pair<float, KeyPoint>> _frames;
    bool _isBegin = false;
    int _lostFrame = 0;
    int _maxLostFrame = 3;
    int _minFrameCount = 7;
    int _speedFrameCount = 3;
    float _minReliability = 0.7f;
    MotionEvent<> OnMoved;

private:
    std::vector<QVector3D> _handMoveDirectionBuff;
    std::vector<QVector3D> m_points;
};

/// Draws a hand's path. Positions are relative to the item's centre, scaled by XY.
class MotionLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF xy MEMBER XY)
    Q_PROPERTY(QColor color MEMBER m_color)

public:
    explicit MotionLine(QQuickItem* parent = nullptr);

    void SetPoints(const std::vector<KeyPoint>& points, bool flip);
    const std::vector<QVector3D>& Positions() const { return m_positions; }
    void paint(QPainter* painter) override;

    QSizeF XY{640, 480};

private:
    std::vector<QVector3D> m_positions;
    QColor m_color = ThemeColour("text");
};

} // namespace Korvato
