/*
 * Checks the replay overlay and the clips recorded from it. The first tests call the normalising
 * step alone, which scales and shifts a user's pose onto a reference pose in place. The overlay
 * tests then pass poses through DrawBones and look at the four skeletons and the painted pictures.
 * The recording tests add a recorder, a course video or a simulated camera, let time advance, and
 * read the finished file back. There the recorder shows and hides the overlay, and the segment
 * passed at the start receives the path of the clip.
 */
#include "demo/camera/SimulatedCamera.h"
#include "demo/footage/MediaFacts.h"
#include "demo/footage/VideoReader.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/capture/WebCamScreenController.h"
#include "motion/model/EngineDefine.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/replay/ReplayCameraComponent.h"
#include "training/replay/ReplayRecordVideo.h"
#include "training/scoring/SegmentResults.h"
#include "training/video/VideoManager.h"

#include <QDir>
#include <QFileInfo>

#include <future>

using namespace Korvato;
using testing::IsEmpty;

namespace {

/// Twenty points at (x, y, z) = (0.5, 0.5, 0), reliable, with the hips and the mid-shoulder point given.
KeyPoints Pose(QVector3D rightHip, QVector3D leftHip, QVector3D midShoulder)
{
    KeyPoints points(KeyPointIndex::Count, KeyPoint{{0.5f, 0.5f, 0}, 0.9f});
    points[KeyPointIndex::RightHip].Position = rightHip;
    points[KeyPointIndex::LeftHip].Position = leftHip;
    points[KeyPointIndex::MidShoulder].Position = midShoulder;
    return points;
}

// Compares each coordinate with a small tolerance, because scaling and shifting in float rarely
// give the exact decimal.
void ExpectNear(QVector3D actual, QVector3D expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-5f);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-5f);
    EXPECT_NEAR(actual.z(), expected.z(), 1e-5f);
}

// The user's torso, hip centre (0.5, 0.6, 0) to mid-shoulder (0.5, 0.4, 0), is 0.2 long; the reference's, hip centre
// (0.4, 0.7, 0) to (0.4, 0.3, 0), 0.4.
const KeyPoints User = Pose({0.4f, 0.6f, 0}, {0.6f, 0.6f, 0}, {0.5f, 0.4f, 0});
const KeyPoints Reference = Pose({0.3f, 0.7f, 0}, {0.5f, 0.7f, 0}, {0.4f, 0.3f, 0});

TEST(ReplayNormalising, DoublesTheUserForATorsoTwiceAsLongAndPutsTheHipsOnTheReferences)
{
    KeyPoints user = User;
    user[KeyPointIndex::Nose] = {{0.5f, 0.3f, 0.1f}, 0.7f};
    ReplayCameraComponent::NormalizeOntoReference(&Reference, &user);

    // Each coordinate doubles, (1.0, 0.6, 0.2) for the nose, and the doubled hip centre (1.0, 1.2, 0) moves onto the
    // reference's: by (-0.6, -0.5, 0).
    ExpectNear(user[KeyPointIndex::Nose].Position, {0.4f, 0.1f, 0.2f});
    ExpectNear(user[KeyPointIndex::RightHip].Position, {0.2f, 0.7f, 0});
    ExpectNear(user[KeyPointIndex::LeftHip].Position, {0.6f, 0.7f, 0});
    ExpectNear(user[KeyPointIndex::MidShoulder].Position, {0.4f, 0.3f, 0});
    // A point not named in Pose starts at (0.5, 0.5, 0). Doubled it is (1, 1, 0), and the shift by
    // (-0.6, -0.5, 0) brings it to (0.4, 0.5, 0).
    ExpectNear(user[KeyPointIndex::LeftFootTip].Position, {0.4f, 0.5f, 0});
    EXPECT_EQ(user[KeyPointIndex::Nose].Reliability, 0.7f);
}

TEST(ReplayNormalising, LeavesPosesThatCannotBeMeasuredAsTheyAre)
{
    // Every row expects the pose back unchanged. In the last one the hip centre and the
    // mid-shoulder point are both (0.5, 0.5, 0), so the scale would be 0.4 / 0. The short poses
    // would be read past their end if their size were not checked.
    const struct {
        const char* what;
        KeyPoints user;
        std::optional<KeyPoints> reference;
    } cases[] = {
        {"no reference", User, std::nullopt},
        {"an empty pose", {}, Reference},
        {"two points", KeyPoints(2), Reference},
        {"no hips", KeyPoints(8, KeyPoint{{0.2f, 0.3f, 0}, 1}), Reference},
        {"a reference of two points", User, KeyPoints(2)},
        {"a torso of no length", Pose({0.4f, 0.5f, 0}, {0.6f, 0.5f, 0}, {0.5f, 0.5f, 0}), Reference},
    };
    for (const auto& [what, user, reference] : cases) {
        // Works on a copy, since the call writes into the pose it is given and the original is
        // needed for the comparison.
        KeyPoints moved = user;
        ReplayCameraComponent::NormalizeOntoReference(reference ? &*reference : nullptr, &moved);
        EXPECT_EQ(moved, user) << what;
    }
    // A missing user pose has to be accepted as well; there is nothing to compare, so returning is
    // the whole check.
    ReplayCameraComponent::NormalizeOntoReference(&Reference, nullptr);
}

/// A scene with the overlay, which its layout gives its look.
class OverlayScene : public SteppedTraining {
protected:
    // Loads the scene first, because the overlay is looked up through GameEntry and comes from the
    // ReplayCamera item in that scene. `more` adds further items beside it.
    ReplayCameraComponent& SceneWithOverlay(const QString& more = {})
    {
        LoadSceneWith("ReplayCamera {}\n" + more);
        return *GameEntry::ReplayCamera.operator->();
    }
};

class Overlay : public OverlayScene {
protected:
    ReplayCameraComponent& overlay = SceneWithOverlay();
};

TEST_F(Overlay, MovesThePosesOwnPointsAndDrawsEachSkeletonFromWhatItIsGiven)
{
    const auto pose = std::make_shared<PhotoSSIData>(PhotoSSIData{.keypoints = User});
    // The camera's skeleton must get its points before the pose is moved: it keeps the detected
    // ones, while the same call changes the pose behind the pointer.
    overlay.DrawBones(&Reference, &pose->keypoints);
    EXPECT_TRUE(overlay.CameraDraw.shown);
    EXPECT_EQ(overlay.CameraDraw.points, User) << "drawn as detected";
    EXPECT_EQ(overlay.VideoDraw.points, Reference);
    EXPECT_EQ(overlay.PsVideoDraw.points, Reference);
    // The pose itself now holds the points moved onto the reference, and so does the pair.
    ExpectNear(pose->keypoints[KeyPointIndex::MidShoulder].Position, {0.4f, 0.3f, 0});
    EXPECT_EQ(overlay.PsCameraDraw.points, pose->keypoints);

    // Nobody in the picture: the user's skeleton goes, the reference's are drawn, nothing is moved.
    const KeyPoints otherReference = Pose({0.2f, 0.7f, 0}, {0.4f, 0.7f, 0}, {0.3f, 0.3f, 0});
    // Kept from the call before, to show that a call without a user leaves the pair's user
    // skeleton alone.
    const KeyPoints pair = overlay.PsCameraDraw.points;
    overlay.DrawBones(&otherReference, nullptr);
    EXPECT_FALSE(overlay.CameraDraw.shown);
    EXPECT_EQ(overlay.VideoDraw.points, otherReference);
    EXPECT_EQ(overlay.PsVideoDraw.points, otherReference);
    EXPECT_EQ(overlay.PsCameraDraw.points, pair);

    // No reference frame at this time: the user is drawn as detected, and the reference skeletons stay.
    KeyPoints user = User;
    // Without a reference there is nothing to scale to, so the pair's user skeleton gets the
    // detected points unchanged.
    overlay.DrawBones(nullptr, &user);
    EXPECT_EQ(user, User);
    EXPECT_TRUE(overlay.CameraDraw.shown);
    EXPECT_EQ(overlay.VideoDraw.points, otherReference);
    EXPECT_EQ(overlay.PsVideoDraw.points, otherReference);
    EXPECT_EQ(overlay.PsCameraDraw.points, User);
}

TEST_F(Overlay, IsShownWhileAClipRecordsAndPaintsAtAnySize)
{
    EXPECT_FALSE(overlay.IsShown());
    overlay.StartReplay();
    EXPECT_TRUE(overlay.IsShown());
    overlay.UserName.setText("A name much too long to fit beside the head picture in any clip at all");
    overlay.Kcal.setText("12");
    overlay.Accuracy.setText("87");
    // The points are freed at the end of this statement, so the overlay has to keep a copy for the
    // Render calls that follow.
    overlay.DrawBones(&Reference, std::make_unique<KeyPoints>(User).get());
    for (const QSize size : {QSize(1280, 720), QSize(640, 360), QSize(720, 1280)}) {
        const QImage picture = overlay.Render(size);
        EXPECT_EQ(picture.size(), size);
    }

    // A picture shows what the overlay showed when it was taken, painted later on another thread.
    const ReplayPicture taken = overlay.Picture({640, 360});
    const QImage then = overlay.Render({640, 360});
    overlay.Kcal.setText("345");
    // The explicit launch policy forces a separate thread; the default one could put the work off
    // and run it on this thread inside get().
    const QImage painted = std::async(std::launch::async, [&] { return taken.Paint(); }).get();
    EXPECT_EQ(painted, then);
    // Shows that the new calorie text does change the picture; without this, the equality above
    // would prove little.
    EXPECT_NE(overlay.Render({640, 360}), then);
    overlay.StopReplay();
    EXPECT_FALSE(overlay.IsShown());
}

/// A training form's recorder, the overlay, and the course video playing from the stand-in backend.
class Recording : public OverlayScene {
protected:
    static QQuickItem* Form() { return SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("form"); }

    // Starts the course video and steps the application until it plays and has an address. Returns
    // false if that does not happen, so the caller can stop there.
    [[nodiscard]] bool PlayCourseVideo()
    {
        GameEntry::Video->PlayVideo(backend.HttpAddress() + "/media/quick-start-854.mp4", true);
        return StepUntil([] { return GameEntry::Video->isPlaying() && !GameEntry::Video->url().isEmpty(); });
    }

    // Lists the files in the profile's replay folder, so a test can see clips that were left
    // behind as well as those that were deleted.
    QStringList Clips() const { return QDir(profile.filePath("cache/replays")).entryList(QDir::Files); }

    TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
    ReplayCameraComponent& overlay = SceneWithOverlay("Item { objectName: 'form'; ReplayRecordVideo {} }");
    // Must stay below `overlay`, whose initialiser loads the scene with the form. The QPointer
    // turns null when the recorder is destroyed, which one test relies on.
    QPointer<ReplayRecordVideo> recorder = GetComponent<ReplayRecordVideo>(Form());
};

TEST_F(Recording, WritesTheOverlayAndTheCoursesSoundWithoutThePause)
{
    ASSERT_TRUE(recorder);
    ASSERT_TRUE(PlayCourseVideo());
    // The recorder gets the address of this segment and the path is read from it after the stop,
    // so it has to outlive the recording.
    ReplayResults segment;
    recorder->StartRecording(&segment);
    EXPECT_TRUE(recorder->IsRecording());
    EXPECT_TRUE(overlay.IsShown());
    Advance(1);
    recorder->PuaseRecord();
    Advance(2);
    recorder->ResumeRecord();
    Advance(1);
    recorder->StopRecording();

    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_FALSE(overlay.IsShown());
    ASSERT_TRUE(QFileInfo(segment.RecordVideoPath).isFile()) << qPrintable(segment.RecordVideoPath);
    EXPECT_EQ(QFileInfo(segment.RecordVideoPath).dir(), QDir(profile.filePath("cache/replays")));
    const MediaFacts facts = MediaFacts::Of(segment.RecordVideoPath);
    EXPECT_EQ(facts.size, QSize(1280, 720));
    // One second before the pause and one after it make 2; the 2 seconds in between must be in
    // neither the picture nor the sound.
    EXPECT_NEAR(facts.seconds, 2, 0.05);
    // The stand-in's courses have a mono track at 44.1 kHz.
    EXPECT_TRUE(facts.hasSound);
    EXPECT_EQ(facts.sampleRate, 44100);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_NEAR(facts.soundSeconds, 2, 0.05);
}

TEST_F(Recording, GivesOneClipToTheSegmentThatStartedItAndDeletesOneThatBelongsToNone)
{
    ReplayResults first;
    ReplayResults second;
    // A stop with nothing being recorded must do no harm, and neither must the second stop in a
    // row below.
    recorder->StopRecording();
    recorder->StartRecording(&first);
    Advance(0.2f);
    // A start during a recording is ignored: the running clip stays with the first segment and the
    // second gets no path.
    recorder->StartRecording(&second);
    Advance(0.2f);
    recorder->StopRecording();
    recorder->StopRecording();
    EXPECT_TRUE(QFileInfo::exists(first.RecordVideoPath));
    EXPECT_TRUE(second.RecordVideoPath.isEmpty());
    // Without a video there is no sound.
    EXPECT_FALSE(MediaFacts::Of(first.RecordVideoPath).hasSound);

    recorder->StartRecording(nullptr);
    Advance(0.2f);
    recorder->StopRecording();
    // The clip started without a segment has been removed, so only the first segment's file is
    // left.
    EXPECT_EQ(Clips(), QStringList{QFileInfo(first.RecordVideoPath).fileName()});
}

TEST_F(Recording, AbandonsAClipWhenTheRecorderGoes)
{
    ReplayResults segment;
    recorder->StartRecording(&segment);
    Advance(0.2f);
    // The file exists while recording is still going on, so the empty folder further down means
    // that it was deleted, not that it was never made.
    EXPECT_THAT(Clips(), testing::SizeIs(1));
    Destroy(Form());
    Frames();
    ASSERT_FALSE(recorder);
    EXPECT_THAT(Clips(), IsEmpty());
    EXPECT_FALSE(overlay.IsShown());
}

TEST_F(Recording, ShowsTheMirroredCameraAndTheSkeletonsOfTheDetectedPoses)
{
    // The simulated camera is installed and given its pose before Init, so that pose detection
    // starts on it and not on a real device.
    Devices::Install<Camera, SimulatedCamera>();
    static_cast<SimulatedCamera&>(Devices::Get<Camera>()).SetMode({"pose", "star"});
    GameEntry::PoseControl->Init(false);
    ASSERT_TRUE(StepUntil([] { return GameEntry::PoseControl->camScreenController->isPlaying(); }));

    // The coach stands with arms up, as the training form hands it over: 0 to 1, mirrored.
    KeyPoints coach;
    // Joints are in pixels of a 640 by 480 picture. One at (160, 120) becomes (0.75, 0.25): x is
    // turned round for the mirroring, y is not.
    for (const QPointF joint : SimulatedCamera::JointsOf("arms-up"))
        coach.push_back({{float(1 - joint.x() / 640), float(joint.y() / 480), 0}, 1});
    int drawn = 0;
    // Declared after the coach and the counter, so it is destroyed before the variables that the
    // handler captures.
    QObject owner;
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(&owner, [&](const OnCatchPoseEvent& event) {
        overlay.DrawBones(&coach, event.PhotoSSI ? &event.PhotoSSI->keypoints : nullptr);
        drawn += event.PhotoSSI ? 1 : 0;
    });
    overlay.UserName.setText("Mia");
    overlay.Kcal.setText("12");
    overlay.Accuracy.setText("87");

    ReplayResults segment;
    recorder->StartRecording(&segment);
    for (int frame = 0; frame < 50; ++frame) {
        // Steps through times from 0 to 0.98, with a frame after each request so that detection,
        // drawing and recording can proceed.
        GameEntry::PoseControl->GetPose(float(frame) / 50);
        Frames();
    }
    const QImage camera = GameEntry::PoseControl->camScreenController->GetWebCamTexture()->Picture();
    recorder->StopRecording();
    EXPECT_GT(drawn, 10);
    ASSERT_TRUE(overlay.CameraDraw.shown);
    // The pair: the user's hips lie on the coach's.
    const auto hips = [](const KeyPoints& points) {
        return (points[KeyPointIndex::RightHip].Position + points[KeyPointIndex::LeftHip].Position) / 2;
    };
    ExpectNear(hips(overlay.PsCameraDraw.points), hips(coach));

    VideoReader clip(segment.RecordVideoPath);
    QImage last;
    // Next gives a null picture at the end of the clip, so the loop leaves the last frame in
    // `last`.
    for (QImage frame = clip.Next(); !frame.isNull(); frame = clip.Next())
        last = frame;
    ASSERT_EQ(last.size(), QSize(1280, 720));
    // The camera fills the left 960 by 720, mirrored: a corner of the room far from the performer is where the
    // camera has it, on the other side.
    const auto mean = [](const QImage& picture, QRect area) {
        double sum = 0;
        // QRect's right() and bottom() lie inside the area, hence <=, which visits exactly width
        // times height pixels.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                sum += qGray(picture.pixel(x, y));
        return sum / (area.width() * area.height());
    };
    // The camera's 640 by 480 is enlarged 1.5 times. Its columns 20 to 60 become 30 to 90, and
    // mirrored in a width of 960 they become 870 to 930; row 133 becomes about 200. The tolerance
    // of 12 grey levels leaves room for scaling and video compression.
    EXPECT_NEAR(mean(last, {870, 200, 60, 60}), mean(camera, {20, 133, 40, 40}), 12);
}

} // namespace
