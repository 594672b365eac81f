/*
 * Plays the demo course through the training forms, from opening to results, with a local backend,
 * a simulated camera and, in some tests, a simulated heart rate belt. The fixture stores the
 * chosen course and video in data nodes before a test opens its form. A test then waits for a
 * known point of the run, interferes with a pause, a quit or a lost device, and steps on. Results
 * are read from the form, the data nodes, the recorder's folder and the requests the backend has
 * noted. A play log that is no longer null serves as the sign that a run has reached its end.
 */
#include "backend/KorvatoWebAPI.h"
#include "backend/records/CourseRecords.h"
#include "demo/belt/SimulatedBluetoothCentral.h"
#include "demo/camera/SimulatedCamera.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "motion/capture/PoseControlComponent.h"
#include "platform/devices/ClipRecorder.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/forms/D03_1_Form.h"
#include "training/forms/D03_ExamForm.h"
#include "training/forms/D03_Form.h"
#include "training/video/VideoManager.h"
#include "training/widgets/CourseVideoUtils.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

using namespace Korvato;
using namespace UIFormAssetNames;

namespace {

/// Training of the demo's free course against the stand-in backend, with the drawn performer before the camera.
class MotionTraining : public SteppedTraining {
protected:
    // The backend member is initialised before this body runs, so its address is ready for the
    // settings. The order then matters: address, restart, camera, scene, sign-in and last the
    // request for the course, which needs all of them.
    MotionTraining()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        Devices::Install<Camera, SimulatedCamera>();
        LoadSceneWith("ReplayCamera {}\nBluetoothComponent {}");
        SignInTestUser();
        bool chosen = false;
        KorvatoWebAPI::GetCourseTransInfo("first-steps", [&chosen](const CourseDetailsResponseData& reply) {
            // Course and video index are both stored before the flag is raised, so whoever sees
            // chosen as true also finds the nodes filled.
            VarCourseDetailsInfo::Set(reply.data);
            VarVideoIndex::Set(0);
            chosen = true;
        });
        // The reply arrives while the clock is stepped, so the constructor waits here, which also
        // keeps the captured flag alive. GoogleTest's ASSERT macros cannot be used in a
        // constructor, hence EXPECT.
        EXPECT_TRUE(StepUntil([&] { return chosen; }));
    }

    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }

    /// For what comes at the end of the video, which plays in real time, however busy the machine.
    [[nodiscard]] bool StepUntilTheEnd(const std::function<bool()>& condition)
    {
        // Each pass is a full wait of StepUntil() with its usual limit. Four of them give a slow
        // machine time, and false comes back after the fourth has run out.
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (StepUntil(condition))
                return true;
        }
        return false;
    }

    template <typename Form>
    static Form* Open(const QString& key)
    {
        // Opens and looks up in one go, with no frame between. The result is null when the key
        // holds no form or one of another class, so callers assert on it.
        GameEntry::UI->OpenUIForm(key);
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    // GoogleTest builds a new fixture for every test, so each one starts with its own backend, and
    // requests or failures set by one test do not reach the next.
    TestBackend backend{
        {"--catalogue", ExecutablePath("content/catalogue.json"), "--media", ExecutablePath("content")}};
};

} // namespace

TEST_F(MotionTraining, PausingStopsTheVideoAndTheAccountingAndAHoldGoesOn)
{
    Performer().SetMode({"still"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->PauseButton.active() && form->TopRightActive.active());
    ASSERT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying() && GameEntry::Video->time() > 1; }));
    // Some calories must have been counted before the pause; otherwise finding the same number
    // afterwards would prove nothing.
    ASSERT_TRUE(StepUntil([form] { return form->Heart()->_totalCal > 0; }));

    form->PauseCourse();
    EXPECT_EQ(form->CourseState(), TrainingForm::ED03State::Pause);
    EXPECT_TRUE(form->PauseUI.active());
    // The state changes at once, but the video may stop a little later. Calories and position are
    // noted after it has stopped and one more frame has passed, so that they are final values.
    ASSERT_TRUE(StepUntil([] { return !GameEntry::Video->isPlaying(); }));
    Frames();
    const float calories = form->Heart()->_totalCal;
    const double position = GameEntry::Video->time();
    // Over these six seconds the calories must stay exactly equal, since nothing may be added,
    // while the video's position gets a tolerance of 0.05 seconds.
    Advance(6);
    EXPECT_FALSE(form->Heart()->IsStarted);
    EXPECT_EQ(form->Heart()->_totalCal, calories) << "no calories while paused";
    EXPECT_TRUE(form->FitnessVideo->menuShown()) << "the bar stays while paused";
    EXPECT_NEAR(GameEntry::Video->time(), position, 0.05);

    // The continue pose, held, plays on.
    Performer().SetMode({"pose", "arms-up"});
    // The test does not call PlayCourse() here, so the return to Play must come from the held
    // pose.
    ASSERT_TRUE(StepUntil([form] { return form->CourseState() == TrainingForm::ED03State::Play; }));
    EXPECT_FALSE(form->PauseUI.active());
    EXPECT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying(); }));
}

TEST_F(MotionTraining, QuitIsAHoldOnlyWhilePaused)
{
    Performer().SetMode({"pose", "hands-on-hips"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    // The quit pose is in the picture from the start and is kept past 4.5 seconds of video. The
    // same pose, unchanged, then closes the form once the course is paused, so the pause makes the
    // difference.
    ASSERT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying() && GameEntry::Video->time() > 4.5; }));
    EXPECT_TRUE(GameEntry::UI->GetUIForm(View_D03)) << "held while playing, the quit pose does nothing";
    form->PauseCourse();
    EXPECT_TRUE(StepUntil([] { return !GameEntry::UI->GetUIForm(View_D03); }));
}

TEST_F(MotionTraining, WithoutReferenceMotionTheRunEndsOnTheFloor)
{
    // Set before the form opens, so that its request for the reference motion already meets the
    // failure.
    backend.FailWithStatus("getSSIModel", 500);
    Performer().SetMode({"still"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Network Error!"); }));
    ASSERT_TRUE(StepUntilTheEnd([] { return VarTKorvatoUserVideoPlayLog::Get() != nullptr; }));
    const TKorvatoUserVideoPlayLog& log = *VarTKorvatoUserVideoPlayLog::Get();
    // With no reference there is nothing to score, so the final score comes from empty lists: (0 +
    // 0 + 100) / 3 = 33.33, cut to 33.
    EXPECT_EQ(log.totalScore, 33);
    EXPECT_EQ(log.accuracyScore, 0);
    EXPECT_EQ(log.amountExercise, "0");
    // Training in front of the camera is stored as "1"; the cinema form's test below expects "0".
    EXPECT_EQ(log.playStyle, "1");
    EXPECT_EQ(log.courseUuid, "first-steps");
    EXPECT_GT(log.playTime, 10);
    EXPECT_EQ(log.accuracyMap, "{}");
    EXPECT_TRUE(VarD06_HeartData::Get());
}

TEST_F(MotionTraining, CinemaStoresAPlayLogWithoutScores)
{
    D03_1_Form* const form = Open<D03_1_Form>(View_D03_1);
    ASSERT_TRUE(form);
    ASSERT_TRUE(StepUntilTheEnd([] { return VarTKorvatoUserVideoPlayLog::Get() != nullptr; }));
    const TKorvatoUserVideoPlayLog& log = *VarTKorvatoUserVideoPlayLog::Get();
    EXPECT_EQ(log.playStyle, "0");
    // Zero, not the 33 that a training run without any scores gets: the cinema form does not apply
    // that floor.
    EXPECT_EQ(log.totalScore, 0);
    EXPECT_GE(log.calorieScore, 1) << "the video's own calories, over its whole length";
}

TEST_F(MotionTraining, QuittingMidRunLeavesNoClip)
{
    // The folder is asked of the Linux recorder, so the test needs that class in the slot and
    // stops if it finds another.
    auto* const recorder = dynamic_cast<LinuxClipRecorder*>(&Devices::Get<ClipRecorder>());
    ASSERT_TRUE(recorder);
    const QDir clips(recorder->Folder());
    // Reads the folder anew on each call. Comparing names, not just a count, makes a failure show
    // which clip was left.
    const auto clipFiles = [&clips] { return clips.entryList({"clip-*.mp4"}, QDir::Files); };
    Performer().SetMode({"still"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    // One segment finished and its clip written, the next one recording.
    ASSERT_TRUE(StepUntilTheEnd([form] { return form->ReplayComp->DetectionReplayResults().size() == 1; }));
    // Both waits are needed for the count below. One replay result means the first clip is
    // finished, and a running recorder means the second file has been opened, which makes two.
    ASSERT_TRUE(StepUntil([form] { return form->ReplayComp->ReplayRecord->IsRecording(); }));
    EXPECT_EQ(clipFiles().size(), 2) << "the finished clip, and the one being written";

    Click("QuitCourse");
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D03));
    // Quitting has to remove both kinds of file, the finished clip and the one that was still
    // being written.
    EXPECT_EQ(clipFiles(), QStringList());
}

TEST_F(MotionTraining, ABeltThatGoesAwayMidRunLeavesTheRunToTheVideosCalories)
{
    // The simulated radio goes into its slot before Connect(), and its rate is set before that
    // too, so the belt's first value is already 130.
    Devices::Install<BluetoothCentral, SimulatedBluetoothCentral>();
    auto& radio = static_cast<SimulatedBluetoothCentral&>(Devices::Get<BluetoothCentral>());
    radio.SetRate(130);
    GameEntry::BlueTooth->Connect(SimulatedBluetoothCentral::BeltAddress);
    ASSERT_TRUE(StepUntil([] { return GameEntry::BlueTooth->GetHeartRate() == 130; }));

    Performer().SetMode({"still"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    // Waits for the number on the page and for at least one stored heart value. Without a stored
    // value the results would have nothing from the belt once it is gone.
    ASSERT_TRUE(StepUntil([form] { return form->DataHeartRate.text() == "130" && !form->Heart()->hearts.empty(); }));
    radio.TakeAway();
    EXPECT_TRUE(StepUntil([] { return !GameEntry::BlueTooth->IsConnect(); }));
    // The run goes on to its results with what the belt sent. (How its rate goes stale is the belt's own test.)
    ASSERT_TRUE(StepUntilTheEnd([] { return GameEntry::UI->GetUIForm(View_D06) != nullptr; }));
    // 130 is the one rate this belt has sent, so it must also be the maximum, although the belt
    // was gone well before the end.
    EXPECT_EQ(VarD06_HeartData::Get()->MaxHeartRate, 130);
}

TEST_F(MotionTraining, ACameraThatGoesAwayMidRunStillEndsOnResults)
{
    Performer().SetMode({"still"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    // The camera is taken away once a recording is running, so the loss falls into the middle of a
    // segment.
    ASSERT_TRUE(StepUntil([form] { return form->ReplayComp->ReplayRecord->IsRecording(); }));
    Performer().SetMode({"none"});
    ASSERT_TRUE(StepUntilTheEnd([] { return VarTKorvatoUserVideoPlayLog::Get() != nullptr; }));
    // Unlike the run without reference motion, offsets and angles may have been scored before the
    // camera went. They can add to the floor of 33, so this is a lower bound and not an exact
    // value.
    EXPECT_GE(VarTKorvatoUserVideoPlayLog::Get()->totalScore, 33);
}

TEST_F(MotionTraining, AnExamUploadsAClipAndSavesItsScoreWithoutAPlayLog)
{
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    sdk->Source = true;
    sdk->stageUuid = "stage-1";
    // The calibration page is not part of this test, so the key that it would have got from the
    // exam's start is set by hand and looked for in the saved result.
    sdk->examKey = "key-1";
    sdk->videoUuid = CourseVideoUtils::GetCurrentVideoInfo()->uuid;
    // The manager gets a copy of the current course in a shared pointer of its own and does not
    // depend on the data node's object.
    sdk->courseDetails = std::make_shared<CourseDetailsInfo>(*CourseVideoUtils::GetCurrentCourseInfo());
    auto* const recorder = dynamic_cast<LinuxClipRecorder*>(&Devices::Get<ClipRecorder>());
    Performer().SetMode({"still"});
    D03_Form* const form = Open<D03_ExamForm>(View_D03_Exam);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->PauseButton.active());
    EXPECT_FALSE(form->TopRightActive.active());
    // The saving of the result is the request to wait for, because it follows the upload. Once it
    // has arrived, the upload can be counted without a further wait.
    ASSERT_TRUE(StepUntilTheEnd([&] { return backend.Requests("saveExamResult").size() == 1; }));
    EXPECT_EQ(backend.Requests("uploadFile/zmkExam").size(), 1);
    EXPECT_FALSE(VarTKorvatoUserVideoPlayLog::Get()) << "an exam stores no play log";
    const QJsonArray fields = backend.Requests("saveExamResult")[0].toObject()["fields"].toArray();
    EXPECT_TRUE(fields.contains(QJsonObject{{"name", "examKey"}, {"value", "key-1"}}));
    // contains() compares whole objects, name and value together. Values travel as text, so the
    // form's score is turned into a string first.
    EXPECT_TRUE(fields.contains(QJsonObject{{"name", "score"}, {"value", QString::number(form->Score())}}));

    // The result page comes later; the exam's clips are gone once the form closes.
    GameEntry::UI->CloseUIForm(form);
    Frames(2);
    EXPECT_EQ(QDir(recorder->Folder()).entryList({"clip-*.mp4"}, QDir::Files), QStringList());
    sdk->Source = false;
}

TEST_F(MotionTraining, AFailedExamUploadSaysSoAndGoesBack)
{
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    sdk->Source = true;
    sdk->videoUuid = CourseVideoUtils::GetCurrentVideoInfo()->uuid;
    // Just the upload is made to fail. The backend would accept a result, so the empty list at the
    // end shows that the form does not save a score whose clip was not taken.
    backend.FailWithStatus("uploadFile/zmkExam", 500);
    Performer().SetMode({"still"});
    ASSERT_TRUE(Open<D03_ExamForm>(View_D03_Exam));
    ASSERT_TRUE(StepUntilTheEnd([] { return PopupText("Toast") == GameEntry::GetLocalText("网络错误"); }));
    EXPECT_TRUE(StepUntil([] { return !GameEntry::UI->GetUIForm(View_D03_Exam); }));
    EXPECT_TRUE(backend.Requests("saveExamResult").isEmpty());
    sdk->Source = false;
}

TEST_F(MotionTraining, APauseBeforeTheVideoArrivesHoldsAndAResolutionCannotBeChosenYet)
{
    // The delay opens a window in which the form is there and its video is not. The choice of a
    // resolution and the pause both fall into it.
    backend.Delay("getVideTransInfoList", 1500);
    Performer().SetMode({"still"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->ResolutionDropDown.options().isEmpty()) << "the last run's resolutions are gone";
    // Index 1 does not exist in an empty list. The run must carry on as if nothing had been
    // chosen, which the rest of the test shows.
    form->ResolutionDropDown.setValue(1);
    form->PauseCourse();
    // Addresses stored and a known length mean that the video could play now. If it stands still
    // after this, the pause is what holds it.
    ASSERT_TRUE(StepUntil([] { return VarVideoUrls::Get() && GameEntry::Video->length() > 0; }));
    Advance(1);
    EXPECT_FALSE(GameEntry::Video->isPlaying()) << "the video waits for the pause to end";
    form->PlayCourse();
    EXPECT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying(); }));
}

TEST_F(MotionTraining, AHoldOfThePausePanelEndsWhenPlayGoesOn)
{
    Performer().SetMode({"pose", "right-arm-out"});
    D03_Form* const form = Open<D03_Form>(View_D03);
    ASSERT_TRUE(form);
    ASSERT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying(); }));
    form->PauseCourse();
    // The hold must have begun before play goes on; otherwise there would be nothing to end and
    // the next check would pass for no reason.
    ASSERT_TRUE(StepUntil([form] { return form->MatchPoseRight->IsHolding(); }));
    form->PlayCourse();
    // No frame lies between this and PlayCourse(), so the hold has to end within that call and not
    // at some later update.
    EXPECT_FALSE(form->MatchPoseRight->IsHolding());
    // A move to the next video would say that this course has no other.
    Advance(3.5f);
    EXPECT_NE(PopupText("Toast"), GameEntry::GetLocalText("Already the last course"))
        << "no move to the next video while playing";
}

TEST_F(MotionTraining, CinemaWithoutAVideoSaysSoOnceAndStaysUsable)
{
    backend.FailWithStatus("getVideTransInfoList", 500);
    // A static that outlives forms and tests, so it is set to a known value and the result does
    // not hang on which test ran before.
    VideoManager::isStartPlay = false;
    D03_1_Form* const form = Open<D03_1_Form>(View_D03_1);
    ASSERT_TRUE(form);
    ASSERT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Get URL Error!"); }));
    // Two more seconds after the toast give a loading pop-up that comes back late the time to show
    // itself.
    Advance(2);
    EXPECT_FALSE(Popup("Loading")) << "no loading pop-up over the page";
    Click("QuitCourse");
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D03_1));
}

TEST_F(MotionTraining, ARunWithABeltEndsOnItsResultsAndTheBackendHoldsItsPlayAndHeart)
{
    Devices::Install<BluetoothCentral, SimulatedBluetoothCentral>();
    static_cast<SimulatedBluetoothCentral&>(Devices::Get<BluetoothCentral>()).SetRate(140);
    GameEntry::BlueTooth->Connect(SimulatedBluetoothCentral::BeltAddress);
    ASSERT_TRUE(StepUntil([] { return GameEntry::BlueTooth->GetHeartRate() == 140; }));
    Performer().SetMode({"still"});
    ASSERT_TRUE(Open<D03_Form>(View_D03));
    // The results open and the training form gone are waited for together, so the checks below do
    // not run in the middle of the change.
    ASSERT_TRUE(
        StepUntilTheEnd([] { return GameEntry::UI->GetUIForm(View_D06) && !GameEntry::UI->GetUIForm(View_D03); }));
    ASSERT_TRUE(StepUntil([&] {
        // The table is read anew at each step. The row can be there before its heart values, and
        // the first half of the condition keeps [0] from being reached on an empty table.
        return !backend.Table("plays").isEmpty()
            && !backend.Table("plays")[0].toObject()["heartNumMap"].toString().isEmpty();
    }));
    const QJsonObject play = backend.Table("plays")[0].toObject();
    EXPECT_EQ(play["courseUuid"].toString(), "first-steps");
    EXPECT_EQ(play["playStyle"].toString(), "1");
    EXPECT_EQ(play["totalScore"].toInt(), VarTKorvatoUserVideoPlayLog::Get()->totalScore);
    // Reads the table again instead of play, which is a copy from the moment above and would not
    // show a maximum stored later.
    EXPECT_TRUE(StepUntil([&] { return backend.Table("plays")[0].toObject()["exerciseMax"].toString() == "140"; }));
    EXPECT_TRUE(play["heartNumMap"].toString().contains("140"));
}

TEST_F(MotionTraining, ABackendLostMidRunEndsOnResultsThatSaySoAndLeaveNoClip)
{
    auto* const recorder = dynamic_cast<LinuxClipRecorder*>(&Devices::Get<ClipRecorder>());
    Performer().SetMode({"still"});
    ASSERT_TRUE(Open<D03_Form>(View_D03));
    // Three seconds in, the video is already playing, so the backend is lost between the start of
    // the run and the saving of its results.
    ASSERT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying() && GameEntry::Video->time() > 3; }));
    backend.Kill();
    ASSERT_TRUE(StepUntilTheEnd([] { return GameEntry::UI->GetUIForm(View_D06) != nullptr; }));
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Save score error!"); }));
    // Closing the results page ends the clips' use, and the folder must be empty after that even
    // though the score was not saved.
    GameEntry::UI->CloseUIForm(GameEntry::UI->GetUIForm(View_D06));
    Frames(2);
    EXPECT_EQ(QDir(recorder->Folder()).entryList({"clip-*.mp4"}, QDir::Files), QStringList());
    backend.Start();
}
