/*
 * Opens the calibration page with a simulated camera in the device slot and checks each way it can
 * end: a held pose or a press on the jump button leads on to training, while the back key or the
 * end of the countdown closes it without. Each test sets the performer's mode before it opens the
 * page, then steps the clock until the page has gone. The outcome is read from statics that
 * outlive the page, D01_4_1_Form::ifSuccess and those of CourseBPM. The exam tests also work
 * through the one ThirdPartySdkManager instance, so they switch its Source off again at their end.
 */
#include "backend/analytics/AnalyticsEvents.h"
#include "demo/camera/SimulatedCamera.h"
#include "device/host/ThirdPartySdkManager.h"
#include "motion/capture/PoseControlComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/calibration/D01_4_1_Form.h"
#include "training/forms/D03_ExamForm.h"

using namespace Korvato;
using namespace UIFormAssetNames;

namespace {

class Calibration : public SteppedTraining {
protected:
    Calibration() { Devices::Install<Camera, SimulatedCamera>(); }

    // The cast is unchecked and holds because the constructor has put a SimulatedCamera in the
    // Camera slot. A test that installs another camera must not call this.
    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }

    // Looked up anew on each call and null once the page has closed. That is why the tests wait on
    // !Form() and leave alone the pointer they got from Open().
    static D01_4_1_Form* Form() { return dynamic_cast<D01_4_1_Form*>(GameEntry::UI->GetUIForm(View_D01_4_1)); }

    D01_4_1_Form* Open()
    {
        GameEntry::UIStack->PushAndOpen(View_D01_4_1);
        // The page is looked up two frames after the push. The result can be null, so callers
        // assert on it first.
        Frames(2);
        return Form();
    }

    /// Real camera frames, with the detector, for that long on the stepped clock.
    void Track(float seconds)
    {
        // Fifty passes stand for a second, so Track(3) runs 150 of them; a fraction of a frame is
        // cut off.
        for (int frame = 0; frame < int(seconds * 50); ++frame) {
            // Queued Qt events are delivered before each frame, so that work handed over through
            // the event loop keeps up with the stepped clock.
            QCoreApplication::processEvents();
            Frames();
        }
    }
};

// Every point gets the same place and the same reliability. A test then changes a single point, so
// that this point alone decides the result.
KeyPoints Reliable(float reliability)
{
    return KeyPoints(KeyPointIndex::Count, KeyPoint{{0.5f, 0.5f, 0}, reliability});
}

} // namespace

TEST_F(Calibration, TheFrameTestLooksAtEveryPointOrAtTheNose)
{
    D01_4_1_Form* const form = Open();
    ASSERT_TRUE(form);
    KeyPoints oneShort = Reliable(0.9f);
    // Just under the 0.5 that is enough further down, with all other points well above it.
    oneShort[KeyPointIndex::LeftAnkle].Reliability = 0.49f;
    KeyPoints onlyNose = Reliable(0.1f);
    onlyNose[KeyPointIndex::Nose].Reliability = 0.5f;
    const KeyPoints none;

    // In full mode each point has to reach 0.5. onlyNose fails on the points left at 0.1, oneShort
    // on the ankle's 0.49, and a list at exactly 0.5 passes, so the limit itself counts as seen.
    form->isFullMode = true;
    EXPECT_TRUE(form->IsFullbodyInCamera(&onlyNose) == false);
    EXPECT_FALSE(form->IsFullbodyInCamera(&oneShort));
    const KeyPoints all = Reliable(0.5f);
    EXPECT_TRUE(form->IsFullbodyInCamera(&all));
    // An empty list has no point that falls short, yet it must count as nobody in the picture, and
    // so must a null pointer.
    EXPECT_FALSE(form->IsFullbodyInCamera(&none));
    EXPECT_FALSE(form->IsFullbodyInCamera(nullptr));
    // Outside full mode the nose decides alone: 0.5 passes although the rest are at 0.1, and the
    // weak ankle of oneShort no longer matters.
    form->isFullMode = false;
    EXPECT_TRUE(form->IsFullbodyInCamera(&onlyNose));
    EXPECT_TRUE(form->IsFullbodyInCamera(&oneShort));
}

TEST_F(Calibration, HoldingThePoseOpensTraining)
{
    Performer().SetMode({"pose", SimulatedCamera::CalibrationStance});
    D01_4_1_Form* const form = Open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->TipsText.text(), GameEntry::GetLocalText("Please step back and enter the box"));
    // Waits for both halves of the change, the page gone and the training open. The form pointer
    // is stale after this, so the checks that follow read statics.
    ASSERT_TRUE(StepUntil([] { return !Form() && GameEntry::UI->GetUIForm(View_D03); }, std::chrono::minutes(1)));
    EXPECT_TRUE(D01_4_1_Form::ifSuccess);
    EXPECT_TRUE(CourseBPM::ifSuccess);
    EXPECT_EQ(CourseBPM::failReason, "已成功进入训练");
}

TEST_F(Calibration, StandingStillShowsTheActionTipAndAMinuteGoesBack)
{
    Performer().SetMode({"still"});
    D01_4_1_Form* const form = Open();
    ASSERT_TRUE(form);
    Track(3);
    // Three seconds of tracking come first, then eight more on the clock, by which time the tip
    // must have changed.
    Advance(8);
    EXPECT_EQ(
        form->TipsText.text(),
        GameEntry::GetLocalText("Specify the action at the backlight, pay attention to the whole body in the frame"));
    EXPECT_TRUE(Form());
    // The rest of the minute, without the detector's work of every frame.
    form->CountDownUI->_currentTime = 1;
    // With 1 left on the countdown, 1.2 seconds carry it past its end without stepping through the
    // whole minute.
    Advance(1.2f);
    EXPECT_FALSE(Form()) << "the minute is up";
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D03));
    EXPECT_FALSE(CourseBPM::ifSuccess);
}

TEST_F(Calibration, SkippingIsACompletedHoldAndEachAttemptIsJudgedAfresh)
{
    // The static keeps its value between pages. Setting it to true here makes the check after
    // Open() prove that opening the page clears it.
    D01_4_1_Form::ifSuccess = true; // from an earlier calibration of this run
    Performer().SetMode({"absent"});
    D01_4_1_Form* const form = Open();
    ASSERT_TRUE(form);
    EXPECT_FALSE(D01_4_1_Form::ifSuccess);
    GameEntry::UIStack->HideLoadingPop();
    // Leaving early is the user's choice, whatever an earlier attempt did.
    PressBack();
    Frames(2);
    EXPECT_FALSE(Form());
    EXPECT_EQ(CourseBPM::failReason, "用户主动退出");
    EXPECT_FALSE(Popup("Loading")) << "the loading pop-up goes with the page";

    D01_4_1_Form* const again = Open();
    ASSERT_TRUE(again);
    // The performer is still absent, so no pose can have been held: the button alone must lead to
    // the training.
    emit again->JumpButton.clicked();
    Frames();
    EXPECT_FALSE(Form());
    EXPECT_TRUE(GameEntry::UI->GetUIForm(View_D03));
}

TEST_F(Calibration, AnExamStartsOnceAndARefusalOpensThePartnersPage)
{
    TestBackend backend;
    // The backend has to exist before its address can be written, and both addresses are in the
    // settings before Restart() begins the new run.
    settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
    settings.ExamFailureUrl = backend.HttpAddress() + "/pages/exam-failed.html";
    Restart();
    LoadSceneWith("");
    SignInTestUser();
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    // Source and stageUuid are set before the page opens, because the toggles are checked for
    // their exam state right after Open().
    sdk->Source = true;
    sdk->stageUuid = "stage-1";
    // Switched off on purpose, so that the full toggle found on below must come from the exam and
    // not from an earlier choice.
    GameEntry::PoseControl->FullBodyMode = false;

    D01_4_1_Form* const form = Open();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->UpToggle.active());
    EXPECT_FALSE(form->mBestPosition.active());
    EXPECT_TRUE(form->FullToggle.isOn()) << "an exam is taken with the whole body";

    backend.FailWithStatus("startExam", 500);
    emit form->JumpButton.clicked();
    // The second click comes before any further frame is stepped, while the first start is still
    // unanswered. It must not send another request.
    emit form->JumpButton.clicked();
    ASSERT_TRUE(StepUntil([] { return !Form(); }));
    EXPECT_EQ(backend.Requests("startExam").size(), 1) << "one start at a time";
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("生命值不足"); }));
    EXPECT_TRUE(GameEntry::UI->GetUIForm(GetAssetBundleName(H5new)));
    // The manager is shared by the whole process; left on, later tests would take the exam's path.
    sdk->Source = false;
}

TEST_F(Calibration, AStartedExamIsTrainedByTheExamsOwnForm)
{
    TestBackend backend;
    settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
    Restart();
    LoadSceneWith("");
    SignInTestUser();
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    sdk->Source = true;
    sdk->stageUuid = "stage-1";
    // Emptied first, so that the key found at the end can have come with this start alone.
    sdk->examKey.clear();

    D01_4_1_Form* const form = Open();
    ASSERT_TRUE(form);
    emit form->JumpButton.clicked();
    ASSERT_TRUE(StepUntil([] { return !Form() && GameEntry::UI->GetUIForm(View_D03_Exam); }));
    // The cast checks the class as well as the name: the exam's view must really hold a
    // D03_ExamForm.
    EXPECT_TRUE(dynamic_cast<D03_ExamForm*>(GameEntry::UI->GetUIForm(View_D03_Exam)));
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D03)) << "no course training besides the exam";
    ASSERT_EQ(backend.Requests("startExam").size(), 1);
    EXPECT_FALSE(sdk->examKey.isEmpty()) << "the exam's key comes with its start";
    // The exam's form is closed while Source is still set, so it ends under the same mode it was
    // opened in.
    GameEntry::UI->CloseUIForm(GameEntry::UI->GetUIForm(View_D03_Exam));
    sdk->Source = false;
}
