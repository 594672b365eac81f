/*
 * Drives pose holds through a loaded scene, one pose per 20 ms frame, and watches their start, end
 * and progress signals. The fixture writes reference poses to a temporary folder, loads a scene
 * naming those files, then attaches the spies and lets the initial pause pass. Tests must
 * therefore write their files before loading and offer poses only afterwards. The last test covers
 * the ring that shows a hold's progress.
 */
#include "motion/matching/MatchPose.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedMotion.h"

#include <QSignalSpy>

using namespace Korvato;

namespace {

PhotoSSIPtr PoseWithAngles(float angle)
{
    auto pose = std::make_shared<PhotoSSIData>();
    pose->angle.assign(10, BoneAngle{{}, angle, 1});
    pose->keypoints.assign(20, KeyPoint{});
    return pose;
}

class Holds : public SteppedMotion {
protected:
    void Load(const QString& component, const QStringList& files)
    {
        QStringList paths;
        for (const QString& file : files)
            paths << '"' + m_folder.filePath(file) + '"';
        LoadSceneWith(
            QString("Item { objectName: \"Hold\"; %1 { orgSSIData: [%2] } }").arg(component, paths.join(',')));
        hold = GetComponent<MatchPose>(FindObject("Hold"));
        // The spies need the component, so they are made after the scene; loading again replaces
        // them and their counts start from zero.
        started = std::make_unique<QSignalSpy>(hold, &MatchPose::OnStartMatchEvent);
        ended = std::make_unique<QSignalSpy>(hold, &MatchPose::OnEndMatchEvent);
        progress = std::make_unique<QSignalSpy>(hold, &MatchPose::OnMatchProgressEvent);
        Advance(1.1f); // the first second after the start is ignored like the one after a hold
    }

    void Write(const QString& file, const QByteArray& text) { WriteFile(m_folder.filePath(file), text); }

    /// Offers the pose once a frame for that long.
    void Offer(const PhotoSSIPtr& pose, float seconds)
    {
        // Rounding keeps a float quotient just under a whole number from costing a frame; 2.96 s
        // gives 148 frames.
        for (int frame = 0; frame < int(std::lround(seconds / 0.02f)); ++frame) {
            hold->SetMatchFrame(pose);
            Frames();
        }
    }

    MatchPose* hold = nullptr;
    std::unique_ptr<QSignalSpy> started, ended, progress;

private:
    QTemporaryDir m_folder;
};

TEST_F(Holds, APoseHeldForThreeSecondsCompletes)
{
    Write("ninety.json", Json::ToText(*PoseWithAngles(90)));
    Load("MatchPose", {"ninety.json"});
    Offer(PoseWithAngles(119), 2.96f);
    EXPECT_EQ(started->size(), 1) << "29 degrees off passes";
    EXPECT_TRUE(ended->isEmpty());
    Offer(PoseWithAngles(119), 0.06f); // frame times of 20 ms add up to 3 s in float only about here
    ASSERT_EQ(ended->size(), 1);
    EXPECT_TRUE(ended->at(0).at(0).toBool());
    EXPECT_GE(progress->last().at(0).toFloat(), 3.f);

    Offer(PoseWithAngles(90), 0.9f);
    EXPECT_EQ(started->size(), 1) << "poses are ignored for a second after a hold";
    // 0.9 s and 0.2 s make 1.1 s, just past the pause, so the same pose may start a second hold.
    Offer(PoseWithAngles(90), 0.2f);
    EXPECT_EQ(started->size(), 2);
}

TEST_F(Holds, AnotherPoseOrNobodyBreaksAHoldOff)
{
    Write("ninety.json", Json::ToText(*PoseWithAngles(90)));
    Load("MatchPose", {"ninety.json"});
    Offer(PoseWithAngles(90), 2.9f);
    Offer(PoseWithAngles(120), 0.02f); // 30 degrees off
    ASSERT_EQ(ended->size(), 1);
    EXPECT_FALSE(ended->at(0).at(0).toBool());
    EXPECT_EQ(hold->Progress(), 0);

    // The second end below shows that a new hold began during this second of matching poses.
    Offer(PoseWithAngles(90), 1);
    Offer(nullptr, 0.02f);
    EXPECT_EQ(ended->size(), 2);
    EXPECT_FALSE(hold->IsHolding());
}

TEST_F(Holds, AfterItsFirstSecondAHoldWithAStartTimeRunsOnUnlessNobodyIsSeen)
{
    Write("ninety.json", Json::ToText(*PoseWithAngles(90)));
    Load("MatchPoseWithStartTime", {"ninety.json"});
    Offer(PoseWithAngles(90), 1.2f);
    // 110 degrees off, yet 1.2 s of matching plus 1.9 s of this pass the three seconds, and the
    // hold ends as a success.
    Offer(PoseWithAngles(200), 1.9f);
    ASSERT_EQ(ended->size(), 1);
    EXPECT_TRUE(ended->at(0).at(0).toBool());

    Advance(1.1f);
    Offer(PoseWithAngles(90), 0.5f);
    Offer(PoseWithAngles(200), 0.02f);
    EXPECT_EQ(ended->size(), 2) << "before its first second it breaks off like any hold";
    Offer(PoseWithAngles(90), 2);
    Offer(nullptr, 0.02f);
    EXPECT_EQ(ended->size(), 3);
    EXPECT_FALSE(ended->last().at(0).toBool());
}

TEST_F(Holds, AFaultyReferenceCostsOnlyItself)
{
    Write("bad.json", "{ not a pose");
    Write("ninety.json", Json::ToText(*PoseWithAngles(90)));
    Write("undefined.json", Json::ToText(*PoseWithAngles(0)));
    const LogCapture log;
    Load("MatchPose", {"bad.json", "missing.json", "ninety.json", "undefined.json"});
    // Other tests get working holds without this call, so it repeats the set-up; the two readable
    // references must still be listed once each.
    hold->Init();
    EXPECT_EQ(hold->_orgPhotoSSI.size(), 2u);
    EXPECT_TRUE(log.Contains("bad.json cannot be read"));

    // The pose fits ninety.json, and the reference whose angles of 0 count as undefined does not
    // stand in the way.
    Offer(PoseWithAngles(90), 0.1f);
    EXPECT_EQ(started->size(), 1);
    // Disabling drops the hold without the end signal, so a listener waiting for that signal hears
    // nothing.
    hold->setEnabled(false);
    Frames();
    EXPECT_FALSE(hold->IsHolding()) << "a disabled hold is dropped";
    EXPECT_EQ(ended->size(), 0) << "without a word";
}

TEST_F(Holds, TheRingFillsAndCountsDown)
{
    LoadSceneWith("Item { objectName: \"Holder\"; PoseHoldRing { objectName: \"Ring\" } }");
    // The component is fetched through its parent because the lookup by name does not find the
    // ring while it is hidden.
    auto* const ring = GetComponent<MatchPoseProgress>(FindObject("Holder"));
    ASSERT_TRUE(ring);
    EXPECT_FALSE(FindObject("Ring")) << "hidden until a hold starts";
    // 0.4 of 3 s fills 0.1333 of the ring, and the 2.6 s left are shown as 3. Beyond the full time
    // the fill stays at 1 and the text at 0.
    ring->SetProseprogress(0.4f, 3);
    EXPECT_NEAR(ring->fill(), 0.1333f, 0.0001f);
    EXPECT_EQ(ring->timeText(), "3");
    ring->SetProseprogress(3.2f, 3);
    EXPECT_EQ(ring->fill(), 1);
    EXPECT_EQ(ring->timeText(), "0");
    ring->Show();
    EXPECT_TRUE(FindObject("Ring"));
}

} // namespace
