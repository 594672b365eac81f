#pragma once

#include "motion/skeleton3d/PointValueManager.h"
#include "platform/engine/Behaviour.h"

#include <functional>

namespace WallComing {

/// How far the player stands from the camera, read every frame from the apparent length of the body on the game
/// skeleton: the distance from the head to the middle of the hips, in the world units of the wall game.
class CheckHumanSize : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int nowCalibrationStatus READ status NOTIFY statusChanged)

public:
    enum Status { TooClose = 0, Right = 1, TooFar = 2 };
    Q_ENUM(Status)

    static constexpr float minHumanBodyLength = 0.6f;
    static constexpr float maxHumanBodyLength = 1.35f;

    using Behaviour::Behaviour;

    /// The last length measured.
    static inline float humanBodyLength = 0;

    /// Measures the body and raises calibrationAction when the status changes.
    void CalibrationCheck();
    /// The status of the last length measured.
    static int CheckIsGoodPosition();

    int status() const { return nowCalibrationStatus; }

    int nowCalibrationStatus = TooFar;
    std::function<void(int)> calibrationAction;

signals:
    void statusChanged();

protected:
    void Update() override { CalibrationCheck(); }
};

} // namespace WallComing
