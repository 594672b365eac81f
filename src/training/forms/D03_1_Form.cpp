/*
 * Plays a course video without pose scoring and keeps the calorie and heart displays current.
 * OnOpen starts loading, OnReveal turns the screen sideways, and OnUpdate brings up the loading
 * pop-up and the heart values. OnPlayCompleted stores the log and heart summary before the results
 * page replaces this one.
 */
#include "D03_1_Form.h"

#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/modes/JumpCourseUtility.h"
#include "training/results/D06_1.h"
#include "training/video/VideoManager.h"
#include "training/widgets/CourseVideoUtils.h"

void D03_1_Form::OnOpen(const OpenRequest& request)
{
    TrainingForm::OnOpen(request);
    Screen::Instance().setNeverSleep(true);
    SetCameraBackGroundColor(bgBlack(), true);
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetCurrentVideoInfo();
    // Without a current video an empty uuid goes to LoadVideo.
    LoadVideo(video ? video->uuid : QString(), KorvatoWebAPI::VideoURLsType::Normal);
    ShowCourseTexts();
}

void D03_1_Form::OnReveal()
{
    TrainingForm::OnReveal();
    GameEntry::UI->HorizontalScreen();
    ThirdPartySdkManager::SetHorizontalBarScreenBTD();
    SetCameraBackGroundColor(bgBlack(), true);
    // index sums the visible seconds since this reveal; starting from zero gives the video one
    // second to begin before OnUpdate shows the loading pop-up.
    index = 0;
}

void D03_1_Form::OnUpdate(float elapsed, float realElapsed)
{
    if (!Visible()) {
        TrainingForm::OnUpdate(elapsed, realElapsed);
        return;
    }
    index += elapsed;
    // Not once the addresses have failed: no video is coming, and the pop-up would shut out the page.
    if (index >= 1 && !VideoManager::isStartPlay && _courseState == ED03State::Play && !m_noVideo)
        GameEntry::UIStack->ShowCourseLoading(GameEntry::GetLocalText("Loading..."));
    TrainingForm::OnUpdate(elapsed, realElapsed);
    if (m_hearCalculation) {
        // The needle moves down from NeedleRest: an average of 0.4 puts it at NeedleRest - 100.
        DataExerciseIntensity.setValue(NeedleRest - 250 * m_hearCalculation->AvgHeartPercentage());
        DataCal.setText(QString::number(double(m_hearCalculation->GetCal()), 'f', 0));
    }
}

void D03_1_Form::OnApplicationFocus(bool focused)
{
    if (!Visible())
        return;
    ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance();
    if (focused && sdk && sdk->isOpenPage) {
        StartCoroutine(ResumeAfterPage());
        return;
    }
    GameEntry::Video->PauseVideo();
}

Routine D03_1_Form::ResumeAfterPage()
{
    // The flag is cleared only after this second, so another gain of focus meanwhile starts a
    // further wait instead of pausing the video.
    co_await Seconds(1);
    GameEntry::Video->PlayVideo();
    if (ThirdPartySdkManager* sdk = ThirdPartySdkManager::Instance())
        sdk->isOpenPage = false;
}

void D03_1_Form::GotoLast()
{
    JumpCourseUtility::GotoLastNormalCourse(this);
}

void D03_1_Form::GotoNext()
{
    JumpCourseUtility::GotoNextNormalCourse(this);
}

void D03_1_Form::OnButtonClickMessage(const ButtonMessage& message)
{
    TrainingForm::OnButtonClickMessage(message);
    if (message.ButtonName == "BluetoothPop") {
        // D03_Form's handler opens the same pop-up without this call.
        PauseCourse();
        UIPopup::ShowPopup("UIPopup_D02_3");
    }
}

void D03_1_Form::OnPlayCompleted()
{
    // Both are stored before the switch, since the request itself carries only the course type.
    VarTKorvatoUserVideoPlayLog::Set(PlayLog("0"));
    StoreHeartSummary();
    Replace(UIFormAssetNames::View_D06_1, D06_1::CourseType::Normal);
}
