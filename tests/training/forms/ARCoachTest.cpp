/*
 * Follows the AR coach through its pages: placing the coach with D09_1_FromUI, training with
 * D09_2_Form and the results in D06_1. The placement hands scale and position on as D09_1_Data,
 * and tests that start at the training pass such data themselves. The camera is shared by
 * placement and training, so several tests check when it goes on and off. A separate test covers
 * ARVideoImage::Unpack, which turns a picture and its matte into one image with transparency.
 */
#include "account/membership/CourseRightsPops.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/CourseRecords.h"
#include "demo/camera/SimulatedCamera.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/WebCamScreenController.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/ar/ARVideoImage.h"
#include "training/ar/D09_1_Data.h"
#include "training/ar/D09_1_FromUI.h"
#include "training/ar/D09_2_Form.h"
#include "training/results/D06_1.h"
#include "training/video/VideoManager.h"

using namespace UIFormAssetNames;

namespace {

/// The AR coach on the demo's free course, against the stand-in backend, with the drawn performer before the camera.
class ARCoach : public SteppedTraining {
protected:
    ARCoach()
    {
        // The order matters: the address goes in before the restart, the simulated camera before
        // the scene is loaded, and the sign-in before the course is asked for.
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        Devices::Install<Camera, SimulatedCamera>();
        LoadSceneWith("ReplayCamera {}\nBluetoothComponent {}");
        SignInTestUser();
        bool chosen = false;
        // The reply comes later, so the constructor waits for it and a test body finds course and
        // index already set.
        KorvatoWebAPI::GetCourseTransInfo("first-steps", [&chosen](const CourseDetailsResponseData& reply) {
            VarCourseDetailsInfo::Set(reply.data);
            VarVideoIndex::Set(0);
            chosen = true;
        });
        // EXPECT, as GoogleTest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(StepUntil([&] { return chosen; }));
    }

    // Asks the controller behind the pose control, so the answer does not depend on which form is
    // open.
    static bool CameraOn() { return GameEntry::PoseControl->camScreenController->isPlaying(); }

    static D09_1_FromUI* OpenPlacement()
    {
        GameEntry::UI->OpenUIForm(View_D09_1);
        // Null if the page did not open or is of another type; the tests assert it.
        return dynamic_cast<D09_1_FromUI*>(GameEntry::UI->GetUIForm(View_D09_1));
    }

    TestBackend backend{
        {"--catalogue", ExecutablePath("content/catalogue.json"), "--media", ExecutablePath("content")}};
};

} // namespace

TEST_F(ARCoach, BackingOutOfThePlacementClosesTheCameraAndTrainingKeepsItToTheEnd)
{
    D09_1_FromUI* placement = OpenPlacement();
    ASSERT_TRUE(placement);
    ASSERT_TRUE(StepUntil(CameraOn));
    EXPECT_GT(placement->coachPosition().x(), 10000) << "out of sight until the first touch";
    GameEntry::UI->CloseUIForm(placement);
    // Awaited, as the camera need not be off in the moment the form closes.
    EXPECT_TRUE(StepUntil([] { return !CameraOn(); }));

    placement = OpenPlacement();
    ASSERT_TRUE(placement);
    ASSERT_TRUE(StepUntil(CameraOn));
    // Down and end without a drag between them is a tap: the coach moves to the point, and the
    // page stays.
    placement->OnPointerDown(300, 400);
    placement->OnEndDrag();
    Frames(2);
    EXPECT_TRUE(GameEntry::UI->GetUIForm(View_D09_1)) << "a tap places the coach but starts nothing";
    EXPECT_EQ(placement->coachPosition(), QPointF(300, 400));

    // With a drag before the end the same call starts the training, and the last position, (320,
    // 410), travels with it.
    placement->OnDrag(320, 410);
    placement->OnEndDrag();
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D09_1));
    auto* const training = dynamic_cast<D09_2_Form*>(GameEntry::UI->GetUIForm(View_D09_2));
    ASSERT_TRUE(training);
    EXPECT_TRUE(training->placed());
    EXPECT_EQ(training->videoPosition(), QPointF(320, 410));
    // Gives a camera switched off by the closing placement time to show before the check.
    Frames(10);
    EXPECT_TRUE(CameraOn()) << "the training picks the camera up from the placement";

    Click("QuitCourse");
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D09_2));
    EXPECT_TRUE(StepUntil([] { return !CameraOn(); }));
}

TEST_F(ARCoach, TheRunEndsOnTheCinemaResultsWithAnARPlayLog)
{
    // Opens the training directly with the data the placement would have passed.
    GameEntry::UI->OpenUIForm(View_D09_2, D09_1_Data{.scale = 1.2F, .offsetPosition = {500, 600, 0}});
    auto* const form = dynamic_cast<D09_2_Form*>(GameEntry::UI->GetUIForm(View_D09_2));
    ASSERT_TRUE(form);
    // The literal stays a float: widened to double, 1.2F differs from 1.2 by more than this
    // comparison allows.
    EXPECT_DOUBLE_EQ(form->videoScale(), 1.2F);
    ASSERT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying(); }));
    EXPECT_TRUE(GameEntry::Video->url().endsWith("-ar.mp4")) << GameEntry::Video->url().toStdString();
    bool ended = false;
    // The video has to play to its end, which may take longer than one StepUntil waits; up to four
    // waits are joined, and the first success ends the loop.
    for (int attempt = 0; attempt < 4 && !ended; ++attempt)
        ended = StepUntil([] { return GameEntry::UI->GetUIForm(View_D06_1) != nullptr; });
    ASSERT_TRUE(ended);
    auto* const results = dynamic_cast<D06_1*>(GameEntry::UI->GetUIForm(View_D06_1));
    ASSERT_TRUE(results);
    EXPECT_EQ(results->_courseType, D06_1::CourseType::AR);
    const TKorvatoUserVideoPlayLog& log = *VarTKorvatoUserVideoPlayLog::Get();
    // "2" stands for AR in the play log, as in the video types. The run has no score and an empty
    // accuracy map, and its calories equal those of the video.
    EXPECT_EQ(log.playStyle, "2");
    EXPECT_EQ(log.totalScore, 0);
    EXPECT_EQ(log.accuracyMap, "{}");
    EXPECT_GE(log.calorieScore, 1);
    EXPECT_EQ(log.calorieScore, log.calorieVideo);
    EXPECT_FALSE(CameraOn());
}

TEST(ARVideoImage, TheMatteCutsTheCoachOut)
{
    // Left the coach on black, right its matte: a pixel of the coach, one of its edge, one of the background with a
    // little of the video's noise.
    QImage packed(6, 1, QImage::Format_RGB32);
    // Each row holds the coach's pixel, its matte and the expected result. The matte's grey
    // becomes the alpha and the colour is not scaled: grey 128 leaves (100, 50, 25) as it is with
    // alpha 128. A black matte also clears the colour, so the noise (6, 3, 2) becomes 0.
    const QRgb cases[3][3] = {
        {qRgb(200, 100, 50), qRgb(255, 255, 255), qRgba(200, 100, 50, 255)},
        {qRgb(100, 50, 25), qRgb(128, 128, 128), qRgba(100, 50, 25, 128)},
        {qRgb(6, 3, 2), qRgb(0, 0, 0), qRgba(0, 0, 0, 0)},
    };
    // Case i fills column i of the left half and column 3 + i of the right, so Unpack has to pair
    // columns three apart.
    for (int i = 0; i < 3; ++i) {
        packed.setPixel(i, 0, cases[i][0]);
        packed.setPixel(3 + i, 0, cases[i][1]);
    }
    const QImage coach = ARVideoImage::Unpack(packed);
    ASSERT_EQ(coach.size(), QSize(3, 1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(coach.pixel(i, 0), cases[i][2]) << "case " << i;
    // A picture one pixel wide has no two halves and gives a null image.
    EXPECT_TRUE(ARVideoImage::Unpack(QImage(1, 4, QImage::Format_RGB32)).isNull());
}

TEST_F(ARCoach, WithoutItsAddressesThePageSaysSoOnceAndStaysUsable)
{
    // Set before the page opens, so that its request for the addresses meets the error.
    backend.FailWithStatus("getVideTransInfoList", 500);
    // A static flag, which would otherwise keep its value from an earlier video.
    VideoManager::isStartPlay = false;
    GameEntry::UI->OpenUIForm(View_D09_2, D09_1_Data{});
    ASSERT_TRUE(GameEntry::UI->GetUIForm(View_D09_2));
    ASSERT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Get URL Error!"); }));
    // Leaves time for a loading pop-up that comes up late, after the toast.
    Advance(2);
    EXPECT_FALSE(Popup("Loading")) << "no loading pop-up over the page";
    // The page must still be able to quit and release the camera, though no video ever came.
    Click("QuitCourse");
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D09_2));
    EXPECT_TRUE(StepUntil([] { return !CameraOn(); }));
}

TEST_F(ARCoach, TheClipsButtonAsksANonMemberToJoinAsTheCourseDetailsDo)
{
    GameEntry::UI->OpenUIForm(View_D09_2, D09_1_Data{});
    auto* const form = dynamic_cast<D09_2_Form*>(GameEntry::UI->GetUIForm(View_D09_2));
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->ResolveButton.active()) << "the video has teaching clips";
    Click("ResolveButton");
    ASSERT_TRUE(StepUntil([] { return Popup(BuyMemberPop::PopupName) != nullptr; }));
    // The pop-up is shared, so its text is what shows that the clips button opened it.
    EXPECT_EQ(GetComponent<BuyMemberPop>(Popup(BuyMemberPop::PopupName))->Message.text(),
              GameEntry::GetLocalText("Teaching clips are for members."));
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(GetAssetBundleName(View_CourseResolve)));
    EXPECT_TRUE(GameEntry::UI->GetUIForm(View_D09_2)) << "the training stays, paused";
    // The training is paused behind the pop-up and not ended, so the user can come back to it.
    EXPECT_EQ(form->CourseState(), TrainingForm::ED03State::Pause);
}
