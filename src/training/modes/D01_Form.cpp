/*
 * Offers the ways of training that the current video has and opens the form of the one pressed.
 * Modes() ties each button's name to a play style, a form and an analytics name, so a press is
 * resolved by lookup. OnInit hides the mode buttons, and OnOpen shows those that the current
 * course video offers. A press reads the course and the video afresh before it opens a form.
 */
#include "D01_Form.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/H5UIView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/widgets/CourseVideoUtils.h"

using namespace UIFormAssetNames;

// The button names have to equal the ButtonName of the press message exactly, as the lookup
// compares the strings. The list is built on the first call and lives until the program ends, so
// references and iterators into it stay valid.
const std::vector<D01_Form::Mode>& D01_Form::Modes()
{
    static const std::vector<Mode> modes{
        {"IntoNormal", "0", View_D03_1, "影院模式"},
        {"IntoSmart", "1", View_D01_4_1, "体感模式"},
        {"IntoAR", "2", View_D09_1, "AR教学模式"},
    };
    return modes;
}

void D01_Form::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Until a video has been read, no mode is offered.
    SmartMode.setActive(false);
    NomrialBtn.setActive(false);
    ARBtn.setActive(false);
}

void D01_Form::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    ShowModes();
    ThirdPartySdkManager::SetHorizontalBarScreen();
    Screen::Instance().setNeverSleep(true);
    if (ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance())
        sdk->LeaveOutsideFlow();
}

void D01_Form::ShowModes()
{
    // Without a course or with an index outside it, the buttons stay as they were.
    const std::optional<CourseDetailsInfo> course = CourseVideoUtils::GetCurrentCourseInfo();
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetCurrentVideoInfo();
    if (!course || !video) {
        Log::Warning("D01: no current course video");
        return;
    }
    // Each button is set either way, so a mode that an earlier video offered disappears when the
    // current one lacks it.
    SmartMode.setActive(video->HasSmartMode());
    NomrialBtn.setActive(video->HasNomrialMode());
    ARBtn.setActive(video->HasARMode());
    CourseName.setText(course->courseInfo.courseName);
    VideoName.setText(video->videoName);
}

void D01_Form::OnReveal()
{
    UIViewForm::OnReveal();
    GameEntry::UI->HorizontalScreen();
    ThirdPartySdkManager::SetHorizontalBarScreen();
}

void D01_Form::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    // The two help buttons have no entry in Modes() and need no course, so they are handled before
    // the lookup and return.
    if (message.ButtonName == "ScreencastHelp") {
        if (ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance())
            sdk->OpenCastPage();
        return;
    }
    if (message.ButtonName == "BestPosition") {
        PushAndOpen(GetAssetBundleName(H5),
                    H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, GameEntry::GetLocalText("BestPosition"),
                                         GameEntry::UserData->GetH5_BestPosition(), true));
        return;
    }
    const auto mode = std::ranges::find(Modes(), message.ButtonName, &Mode::button);
    if (mode == Modes().end())
        return;
    const std::optional<CourseDetailsInfo> course = CourseVideoUtils::GetCurrentCourseInfo();
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetCurrentVideoInfo();
    // A press with no course to train does nothing.
    if (!course || !video)
        return;
    // For "IntoAR" this opens View_D09_1, passes play style "2" with the ids of the course and the
    // video, and stores "AR教学模式" as the model.
    PushAndOpen(mode->formAsset);
    KorvatoWebAPI::VerifyUserCourseAuthority(course->courseInfo.uuid, video->uuid, mode->playStyle);
    CourseBPM::trainModel = mode->trainModel;
}
