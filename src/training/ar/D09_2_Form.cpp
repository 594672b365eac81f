#include "D09_2_Form.h"

#include "D09_1_Data.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/WebCamScreenController.h"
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

#include <cmath>

void D09_2_Form::OnOpen(const OpenRequest& request)
{
    TrainingForm::OnOpen(request);
    Screen::Instance().setNeverSleep(true);
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetCurrentVideoInfo();
    LoadVideo(video ? video->uuid : QString(), KorvatoWebAPI::VideoURLsType::AR);
    // A video that cannot be played brings no first frame: the loading pop-up that waits for one is not shown again.
    disconnect(m_playerFailed);
    if (VideoPlayer* const player = GameEntry::Video->GetMediaPlayer())
        m_playerFailed = connect(player, &VideoPlayer::Failed, this, [this] { m_noVideo = true; });
    m_placed = false;
    m_scale = 1;
    m_position = {};
    if (const auto* data = std::any_cast<D09_1_Data>(&request)) {
        m_placed = true;
        m_scale = std::isfinite(data->scale) ? data->scale : 1;
        m_position = {data->offsetPosition.x(), data->offsetPosition.y()};
    }
    emit placementChanged();
    ShowCourseTexts();
    // The placement page hands its camera on; one that is running is not opened again.
    PoseControlComponent* const pose = GameEntry::PoseControl.get();
    if (pose && !(pose->camScreenController && pose->camScreenController->isPlaying()))
        pose->Init(true);
}

void D09_2_Form::OnClose(bool isShutdown, const OpenRequest& request)
{
    disconnect(m_playerFailed);
    TrainingForm::OnClose(isShutdown, request);
    if (PoseControlComponent* pose = GameEntry::PoseControl.get())
        pose->CloseCamera();
}

void D09_2_Form::OnReveal()
{
    TrainingForm::OnReveal();
    GameEntry::UI->HorizontalScreen();
    SetCameraBackGroundColor(bgBlack(), true);
    index = 0;
}

void D09_2_Form::OnUpdate(float elapsed, float realElapsed)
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
        DataExerciseIntensity.setValue(NeedleRest - 250 * m_hearCalculation->AvgHeartPercentage());
        // AR mode shows the calories cut to whole ones.
        DataCal.setText(QString::number(std::trunc(double(m_hearCalculation->_totalCal)), 'f', 0));
    }
}

void D09_2_Form::OnButtonClickMessage(const ButtonMessage& message)
{
    TrainingForm::OnButtonClickMessage(message);
    if (message.ButtonName == "BluetoothPop") {
        PauseCourse();
        UIPopup::ShowPopup("UIPopup_D02_3");
    }
}

void D09_2_Form::GotoLast()
{
    JumpCourseUtility::GotoLastARCourse(this);
}

void D09_2_Form::GotoNext()
{
    JumpCourseUtility::GotoNextARCourse(this);
}

void D09_2_Form::OnPlayCompleted()
{
    TKorvatoUserVideoPlayLog log = PlayLog("2");
    // AR mode cuts the calories to whole ones, where cinema mode rounds them up.
    const int calories = m_hearCalculation ? int(m_hearCalculation->_totalCal) : 0;
    log.calorieScore = log.calorieVideo = log.calorieDevice = calories;
    VarTKorvatoUserVideoPlayLog::Set(log);
    StoreHeartSummary();
    Replace(UIFormAssetNames::View_D06_1, D06_1::CourseType::AR);
}
