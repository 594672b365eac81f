/*
 * Runs one calibration at a time as a small per-frame state machine. StartCalibration arms it and
 * stores the completion action. Update then polls the status held by CheckHumanSize, and
 * MyCalibration either adds the frame's time to nowTime or sets it back to zero. A full hold ends
 * in MyCalibrationOver, which runs the action and reports success; StopCalibration reports a
 * failure and leaves the action uncalled.
 */
#include "Calibration.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Screen.h"
#include "shell/GameEntry.h"

#include <cmath>

namespace WallComing {

void Calibration::Awake()
{
    ins = this;
    CalibrationParent.setActive(false);
}

void Calibration::OnDestroy()
{
    // A newer instance may have taken ins in its own Awake, so only the current holder clears it.
    if (ins == this)
        ins = nullptr;
}

void Calibration::Init()
{
    nowTime = 0;
    ShowRing(false);
    calibrationBox.setActive(false);
    _duration = 0;
    Screen::Instance().setNeverSleep(true);
}

void Calibration::StartCalibration(std::function<void()> isOver)
{
    // A run that was stopped part way leaves its seconds behind; every run holds for the full time. The menu's exit
    // may have hidden the whole display, which the next run needs again.
    nowTime = 0;
    ShowRing(false);
    if (item())
        item()->setVisible(true);
    CalibrationParent.setActive(true);
    startCalibration = true;
    // A call without an action keeps the one stored before, and completing the run calls that.
    if (isOver)
        ExitCalibration = std::move(isOver);
    GameBPM::SetGameCalibrateresultEvent();
}

void Calibration::StopCalibration()
{
    BMPGameCalibrateFail();
    CalibrationParent.setActive(false);
    startCalibration = false;
    Screen::Instance().setNeverSleep(false);
}

void Calibration::Update()
{
    MyCalibration();
    if (checkHumanSize)
        PromptText(checkHumanSize->nowCalibrationStatus);
    _duration += Time::Delta();
}

void Calibration::MyCalibration()
{
    if (!startCalibration || !checkHumanSize)
        return;
    // The hold must be unbroken: after 2.9 seconds, a single frame of another status starts the
    // count again from 0.
    if (checkHumanSize->nowCalibrationStatus != CheckHumanSize::Right) {
        calibrationBox.setActive(true);
        calibrationBox.setColor(wrongColor);
        nowTime = 0;
        ShowRing(false);
        return;
    }
    // Tested before the frame's time is added, so completion comes one frame after the time is
    // full. With frames of 0.5 seconds, six bring nowTime to 3 and the seventh ends the run.
    if (nowTime >= CalibrationTime) {
        nowTime = 0;
        MyCalibrationOver();
        return;
    }
    calibrationBox.setActive(true);
    calibrationBox.setColor(rightColor);
    if (UpdateCalibration)
        UpdateCalibration();
    ShowRing(true);
    nowTime += Time::Delta();
    if (matchPose)
        matchPose->SetProseprogress(nowTime, CalibrationTime);
}

void Calibration::PromptText(int status)
{
    switch (status) {
    case CheckHumanSize::TooClose: promptText.setText(GameEntry::GetLocalText(reminderTooNear)); break;
    case CheckHumanSize::Right: promptText.setText(GameEntry::GetLocalText(reminderPerfectDistance)); break;
    case CheckHumanSize::TooFar: promptText.setText(GameEntry::GetLocalText(reminderTooFar)); break;
    default: break;
    }
}

void Calibration::MyCalibrationOver()
{
    ShowRing(false);
    // The action may start a later run of its own; this one is over before that.
    const std::function<void()> action = ExitCalibration;
    // Called through the local copy, because a StartCalibration inside the action would overwrite
    // ExitCalibration while it is still executing.
    if (action)
        action();
    calibrationBox.setActive(false);
    CalibrationParent.setActive(false);
    startCalibration = false;
    BMPGameCalibrateSuccess();
    _duration = 0;
}

void Calibration::BMPGameCalibrateSuccess()
{
    Report(true);
}

void Calibration::BMPGameCalibrateFail()
{
    Report(false);
}

void Calibration::Report(bool success)
{
    ifSuccess = success;
    GameBPM::ifSuccess = success;
    GameBPM::failReason = success ? QStringLiteral("已成功进入游戏") : QStringLiteral("用户主动退出标定");
    // Whole seconds are reported, with the fraction dropped: 7.9 becomes 7.
    GameBPM::calibrateTime = std::trunc(_duration);
    GameBPM::GameCalibrateresult();
}

void Calibration::ShowRing(bool shown)
{
    if (!matchPose)
        return;
    if (shown)
        matchPose->Show();
    else
        matchPose->Hide();
}

} // namespace WallComing
