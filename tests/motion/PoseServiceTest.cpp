/*
 * Steps a scene frame by frame, asks the pose service for poses and checks the answers that come
 * back as OnCatchPoseEvent. The fixture puts a SimulatedCamera in place of the camera and collects
 * stamp, pose and tracking value of each answer in three lists that share their indices. Open has
 * to come before a request that expects an answer, because a closed camera drops it. Tests then
 * change the performer, the permission or the scene and look at what the service does next.
 */
#include "demo/camera/SimulatedCamera.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/capture/PoseSceneDirector.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "tests/support/SteppedMotion.h"

#include <QTemporaryDir>

using namespace Korvato;

namespace {

/// The real service in a real scene, with the drawn performer before the camera and the real detector behind it.
class PoseService : public SteppedMotion {
protected:
    PoseService()
    {
        Devices::Install<Camera, SimulatedCamera>();
        Subscribe();
    }

    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }
    static PoseControlComponent& Service() { return *GameEntry::PoseControl.get(); }

    // A test that loads another scene calls this again before it expects answers there.
    void Subscribe()
    {
        GameEntry::Event->Subscribe<OnCatchPoseEvent>(&m_owner, [this](const OnCatchPoseEvent& event) {
            stamps << event.stamp;
            poses.push_back(event.PhotoSSI);
            values.push_back(event.PoseValue);
        });
    }

    /// Opens the camera and waits until it plays.
    void Open()
    {
        Service().Init(false);
        ASSERT_TRUE(StepUntil([] { return Service().camScreenController->isPlaying(); }));
        Frames(2);
    }

    /// One request, and the frames until its answer.
    PhotoSSIPtr PoseAt(float seconds)
    {
        // Null means either that the frames ran out without an answer or that the answer held no
        // pose. Counting before the request keeps earlier answers from being taken for this one.
        const auto before = poses.size();
        Service().GetPose(seconds);
        if (!StepUntil([&] { return poses.size() > before; }))
            return nullptr;
        return poses.back();
    }

    QStringList stamps;
    std::vector<PhotoSSIPtr> poses;
    std::vector<PoseTrackingValuePtr> values;

private:
    QObject m_owner;
};

/// The largest distance, in pixels of 640 by 480, between a painted limb joint and the one that was read.
double LimbError(const Joints& painted, const PhotoSSIData& pose)
{
    double worst = 0;
    for (int point = KeyPointIndex::RightShoulder; point <= KeyPointIndex::LeftAnkle; ++point) {
        // Read positions are fractions of the picture: x 0.5 becomes 320 and y 0.5 becomes 240
        // before they are compared with painted pixels.
        const QVector3D read = pose.keypoints[point].Position;
        worst = std::max(worst, std::hypot(read.x() * 640 - painted[point].x(), read.y() * 480 - painted[point].y()));
    }
    return worst;
}

TEST_F(PoseService, ReadsTheDrawnPerformerFromPixels)
{
    const Joints joints = SimulatedCamera::JointsOf("t-pose");
    Performer().Perform([&](double) { return std::optional(joints); });
    Open();

    const PhotoSSIPtr pose = PoseAt(1.26f);
    ASSERT_TRUE(pose);
    // The stamp is cut to tenths, not rounded: 1.26 seconds give 1:200, where rounding would give
    // 1:300.
    EXPECT_EQ(stamps.back(), "00:00:01:200");
    EXPECT_EQ(values.back()->PoseLandmarkList.size(), 33u);
    EXPECT_LT(LimbError(joints, *pose), 20);
    // Arms stretched out: the upper arms point left and right, with y upward.
    EXPECT_NEAR(pose->angle[2].Angle, 360, 8); // the left arm lies on the picture's right
    EXPECT_NEAR(pose->angle[4].Angle, 180, 8);
}

TEST_F(PoseService, AnswersEachRequestInOrderOneAFrameAtTheStartOfTheNext)
{
    Open();
    Performer().SetMode({"absent"});
    Service().GetPose(2.f);
    // Both requests wait before the first frame runs. Frame one answers nothing, frame two the
    // first request and frame three the second.
    Service().GetPose(2.1f);
    Frames();
    EXPECT_TRUE(stamps.isEmpty()) << "the detector works while the next frame is drawn";
    Frames();
    EXPECT_EQ(stamps, QStringList{"00:00:02:000"});
    Frames();
    EXPECT_EQ(stamps, (QStringList{"00:00:02:000", "00:00:02:100"}));
    EXPECT_FALSE(poses[0]) << "nobody is there";
    EXPECT_TRUE(values[0]->PoseLandmarkList.empty());
}

TEST_F(PoseService, DropsRequestsWhileTheCameraIsClosedAndAnswersThoseQueuedBefore)
{
    // This request is dropped, not kept for later: the list at the end holds nothing of it
    // although the camera opens next.
    Service().GetPose(1.f);
    Frames(3);
    EXPECT_TRUE(stamps.isEmpty()) << "the camera was not open";

    Open();
    Service().GetPose(3.f);
    Service().CloseCamera();
    // A second close changes nothing. The request for 3 seconds came before the first close and is
    // still answered, the one for 4 seconds is not.
    Service().CloseCamera();
    Service().GetPose(4.f);
    Frames(3);
    EXPECT_EQ(stamps, QStringList{"00:00:03:000"});
}

TEST_F(PoseService, StreamsStayTogetherWhenPeopleComeAndGo)
{
    Open();
    // A null entry is an empty picture. The order covers leaving, coming back, staying away and
    // changing from one stance straight to another.
    const char* const shown[] = {"stand", nullptr, "arms-up", nullptr, nullptr, "star", "squat"};
    for (const char* stance : shown) {
        if (stance)
            Performer().SetMode({"pose", stance});
        else
            Performer().SetMode({"absent"});
        PoseAt(1);
        const PhotoSSIPtr pose = PoseAt(1); // the second frame after a cut is settled
        ASSERT_EQ(bool(pose), stance != nullptr) << stance;
        if (stance) {
            EXPECT_LT(LimbError(SimulatedCamera::JointsOf(stance), *pose), 25) << stance;
        }
    }
}

TEST_F(PoseService, ALaterInitRestartsPosesThatARefusalStopped)
{
    Permission().withheld << Permissions::Camera;
    Permission().answer = PermissionAnswer::Denied;
    Service().Init(false);
    Frames(5);
    EXPECT_FALSE(Service().camScreenController->isPlaying());

    Permission().answer = PermissionAnswer::Granted;
    Permission().withheld.clear();
    Open();
    EXPECT_TRUE(PoseAt(1));
}

TEST_F(PoseService, PosesWaitForAPermissionThatComesLate)
{
    Permission().withheld << Permissions::Camera;
    Permission().answerAfterMilliseconds = 700;
    Service().Init(false);
    Frames(5);
    EXPECT_FALSE(Service().camScreenController->isPlaying()) << "not before the answer";
    ASSERT_TRUE(StepUntil([] { return Service().camScreenController->isPlaying(); }));
    Frames(2);
    EXPECT_TRUE(PoseAt(1));
}

TEST_F(PoseService, ALaterInitOpensACameraThatTimedOut)
{
    // This has to exceed the frames waited below, or the camera would start before the limits are
    // reached.
    Performer().startFrames = 100000;
    Service().Init(false);
    // Long enough for the camera and the pose routine both to give up.
    Frames(std::max(WebCamScreenController::MAX_FRAMES_TO_BE_INITIALIZED, PoseSceneDirector::MAX_WAIT_FRAME) + 20);
    EXPECT_FALSE(Service().camScreenController->isPlaying());

    Performer().startFrames = 1;
    Open();
    EXPECT_TRUE(PoseAt(1));
}

TEST_F(PoseService, WithoutACameraNothingOpens)
{
    Performer().present = false;
    Service().Init(false);
    Frames(5);
    Service().Init(false);
    Frames(5);
    EXPECT_FALSE(Service().camScreenController->isPlaying());
    EXPECT_FALSE(PoseControlComponent::GetFrontCameraIndex({}));
}

TEST_F(PoseService, AMissingModelIsLoggedAndTheSceneLivesOn)
{
    const QTemporaryDir empty;
    qputenv("KORVATO_DETECTOR_DIR", empty.path().toLocal8Bit());
    // The variable belongs to the whole process, so the guard clears it on each way out, a failed
    // ASSERT included; later tests would otherwise look in this folder.
    const auto restore = qScopeGuard([] { qunsetenv("KORVATO_DETECTOR_DIR"); });
    const LogCapture log;
    Open();
    Service().GetPose(1.f);
    Frames(5);
    EXPECT_TRUE(log.Contains(".bytes cannot be read")) << qPrintable(log.Lines().join('\n'));
    EXPECT_TRUE(stamps.isEmpty());
    EXPECT_TRUE(Service().camScreenController->isPlaying()) << "the preview goes on";
}

TEST_F(PoseService, EveryScenePosesWithItsOwnCameraAndPool)
{
    Open();
    ASSERT_TRUE(PoseAt(1));
    for (const char* scene : {"Main", "Login", "Main"}) {
        // The texts differ only in this comment line; Main comes twice to load a scene that was
        // left before.
        LoadSceneWith(QString("// %1").arg(scene));
        Subscribe();
        Open();
        EXPECT_TRUE(PoseAt(1)) << scene;
    }
}

} // namespace
