#pragma once

#include "CheckHumanSize.h"
#include "motion/matching/MatchPose.h"
#include "platform/framework/forms/PageState.h"

#include <QColor>
#include <QPointer>

#include <functional>

namespace WallComing {

/// Before play, and before every replay, the player stands inside the box at the right distance for three seconds
/// without a break. It shows the box, the hint and the hold ring, and runs the run's completion action when the
/// seconds are full.
///
/// It sits on the object that carries the whole display ("CalibrationCanvas"); the display itself
/// (CalibrationParent) is hidden between runs.
class Calibration : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, CalibrationParent)
    UI_FIELD(TextState, promptText)
    UI_FIELD(ImageState, calibrationBox)
    Q_PROPERTY(MatchPoseProgress* matchPose MEMBER matchPose)
    Q_PROPERTY(WallComing::CheckHumanSize* checkHumanSize MEMBER checkHumanSize)
    Q_PROPERTY(QColor rightColor MEMBER rightColor)
    Q_PROPERTY(QColor wrongColor MEMBER wrongColor)

public:
    static constexpr float CalibrationTime = 3;
    static inline const QString reminderTooNear = QStringLiteral("Please step back and enter the box");
    static inline const QString reminderTooFar = QStringLiteral("Too far back");
    static inline const QString reminderPerfectDistance = QStringLiteral("Read-GO");

    /// The calibration of the wall scene now loaded.
    static inline QPointer<Calibration> ins;

    using Behaviour::Behaviour;

    /// Begins a run; the action, when given, is what completing it does.
    void StartCalibration(std::function<void()> isOver = {});
    /// Ends a run that is not complete, as the player's choice.
    void StopCalibration();

    void Init();
    void MyCalibration();
    void PromptText(int status);
    void MyCalibrationOver();
    void BMPGameCalibrateSuccess();
    void BMPGameCalibrateFail();

    QPointer<MatchPoseProgress> matchPose;
    QPointer<CheckHumanSize> checkHumanSize;
    QColor rightColor = Qt::white;
    QColor wrongColor = Qt::red;

    std::function<void()> UpdateCalibration;
    std::function<void()> ExitCalibration;
    bool startCalibration = false;
    float nowTime = 0;
    float _duration = 0;
    bool ifSuccess = false;

protected:
    void Awake() override;
    void Start() override { Init(); }
    void Update() override;
    void OnDestroy() override;

private:
    void ShowRing(bool shown);
    void Report(bool success);
};

} // namespace WallComing
