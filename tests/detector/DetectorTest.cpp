/*
 * Runs the pose detector on footage and on painted pictures and compares the points it reads with
 * known ones. Footage is measured against landmarks stored beside the clip. The painted tests
 * place a figure in a room, hand the picture to the detector and take the mean error over twelve
 * limb joints, so the expected positions are exact. The last test starts the detector with
 * incomplete or damaged files and checks the messages.
 */
#include "demo/figure/FigurePainter.h"
#include "demo/footage/ClipLandmarks.h"
#include "platform/detector/AssetManager.h"
#include "platform/engine/Json.h"
#include "tests/support/Testing.h"

#include <QPainter>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

Joints JointsOf(const QString& stance, double x = 320)
{
    return Stance::Named(stance).value().Place({x, 441}, 340);
}

// Without joints only the room is painted, which gives the tests a picture with nobody in it.
QImage Picture(const std::optional<Joints>& joints, const Outfit& outfit = Outfit::Performer())
{
    QImage picture(640, 480, QImage::Format_RGBX8888);
    QPainter painter(&picture);
    PaintRoom(painter, picture.rect(), Room::Home());
    if (joints)
        PaintFigure(painter, *joints, outfit);
    return picture;
}

/// The mean distance between the twelve limb joints as painted and as read.
float LimbError(const Joints& painted, const std::vector<QVector2D>& read)
{
    // Pairs by position with the twelve key points that run on from RightShoulder: i = 0 compares
    // RightShoulder with landmark 12, and i = 3 compares the key point three places on with
    // landmark 11. A change to either order would measure distances between different joints.
    constexpr int Landmarks[] = {12, 14, 16, 11, 13, 15, 24, 26, 28, 23, 25, 27};
    float sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += read[Landmarks[i]].distanceToPoint(QVector2D(painted[Korvato::KeyPointIndex::RightShoulder + i]));
    return sum / 12;
}

class Footage : public testing::TestWithParam<const char*> {};

TEST_P(Footage, AgreesWithThePublishersOwnPipeline)
{
    const QString clip = SourcePath("../shared/footage/") + GetParam();
    // The footage lies outside the source folder, so a checkout without it skips the test and does
    // not fail.
    if (!QFile::exists(clip))
        GTEST_SKIP() << "There is no footage at " << qPrintable(clip);
    // Cuts off the last extension, so squats.mp4 is compared with squats.peer.json.
    const auto peer = Json::FromText<ClipLandmarks>(ReadFile(clip.section('.', 0, -2) + ".peer.json")).value();
    // Sampling at the peer's own time step is what makes frame n of both lists show the same
    // moment.
    const auto own = ClipLandmarks::Detect(clip, peer.timestamp_step_us);

    ASSERT_EQ(own.frames.size(), peer.frames.size());
    // Compared where both saw someone; a point that either lacks is passed over. Where people come and go, the two
    // may disagree on a frame at the edge, but not on most.
    double sum = 0;
    int points = 0, disagreements = 0;
    for (std::size_t frame = 0; frame < own.frames.size(); ++frame) {
        const auto &mine = own.frames[frame], &theirs = peer.frames[frame];
        // Counted before the frame is skipped, as a frame that only one side has is the
        // disagreement.
        if (mine.has_value() != theirs.has_value())
            ++disagreements;
        if (!mine || !theirs)
            continue;
        for (std::size_t i = 0; i < std::min(mine->size(), theirs->size()); ++i) {
            const auto &a = (*mine)[i], &b = (*theirs)[i];
            if (a.size() < 2 || b.size() < 2)
                continue;
            sum += std::hypot(a[0] - b[0], a[1] - b[1]);
            ++points;
        }
    }
    // Guards the division below and fails a run in which the two never saw a person together.
    ASSERT_GT(points, 0);
    EXPECT_LE(sum / points, 2);
    // One frame in twenty may differ, but at least one: 100 frames allow 5, and a single picture
    // allows 1.
    EXPECT_LE(disagreements, std::max<std::size_t>(1, own.frames.size() / 20));
}

INSTANTIATE_TEST_SUITE_P(Detector, Footage, testing::Values("squats.mp4", "warrior.jpg"));

TEST(Detector, ReadsEveryStanceOfTheDrawnFigure)
{
    StandaloneDetector detector;
    for (const Outfit& outfit : {Outfit::Performer(), Outfit::Coach()}) {
        for (const QString& name : Stance::Names()) {
            // The same detector has just read a figure in the round before, so this also shows
            // that the figure is not carried over into an empty room.
            EXPECT_FALSE(detector.Read(Picture(std::nullopt))) << "the room is empty";
            const Joints joints = JointsOf(name);
            const QImage picture = Picture(joints, outfit);
            ASSERT_TRUE(detector.Read(picture)) << qPrintable(name);
            EXPECT_LT(LimbError(joints, detector.Read(picture).value()), 9) << qPrintable(name);
        }
    }
}

TEST(Detector, FollowsAFigureAcrossThePicture)
{
    StandaloneDetector detector;
    // Moves in steps of 20 pixels over 21 positions with a single detector, so whatever it keeps
    // between pictures must follow the figure. A position where it reads nobody has no value to
    // take and fails the test.
    for (double x = 120; x <= 520; x += 20) {
        const Joints joints = JointsOf("a-pose", x);
        EXPECT_LT(LimbError(joints, detector.Read(Picture(joints)).value()), 10) << x;
    }
}

TEST(Detector, SaysWhyItCannotStart)
{
    const QString installed = DetectorDirectory();
    const QTemporaryDir folder;
    // Gives the message of the failed start, or empty text if the detector starts, which then
    // fails the match.
    const auto errorOfStart = [] {
        try {
            const StandaloneDetector detector;
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // Links the other two files so that pose_detection.bytes is the one thing wrong with the
    // folder.
    for (const char* file : {"/libtensorflowlite_c.so", "/pose_landmark_full_body.bytes"})
        QFile::link(installed + file, folder.path() + file);
    qputenv("KORVATO_DETECTOR_DIR", folder.path().toLocal8Bit());
    // Later tests in the same process would otherwise look in the temporary folder. Declared after
    // the folder, the guard runs before the folder is removed.
    const auto restore = qScopeGuard([] { qunsetenv("KORVATO_DETECTOR_DIR"); });

    EXPECT_THAT(errorOfStart(), HasSubstr("pose_detection.bytes cannot be read"));
    // The file now exists but lacks its last 1000 bytes, which leads to the second message and not
    // the first.
    WriteFile(folder.filePath("pose_detection.bytes"), ReadFile(installed + "/pose_detection.bytes").chopped(1000));
    EXPECT_THAT(errorOfStart(), HasSubstr("pose_detection.bytes is damaged"));

    // A graph can be constructed from an unusable configuration; the failure shows in the status
    // of the calls that follow.
    DetectorGraph graph("no configuration");
    EXPECT_FALSE(graph.StartRun({}).ok());
    EXPECT_FALSE(graph.AddPacketToInputStream("input_video", Picture(std::nullopt), 1us).ok());
}

} // namespace
