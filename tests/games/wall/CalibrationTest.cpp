/*
 * Drives the wall scene's calibration display frame by frame with a hand-placed skeleton, and
 * checks how the measured body length becomes a status, a hint and a three-second hold. A test
 * sets the length with Stand, runs frames so that the display reads it, and then looks at the
 * components, the scene and the GameBPM fields into which a run reports its outcome. The skeleton
 * points and the GameBPM fields are static and shared by all of this, so the fixture registers its
 * points after loading the scene and clears them at the end.
 */
#include "games/wall/calibration/Calibration.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "games/wall/play/WallSpace.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>

using namespace WallComing;

namespace {

/// The calibration display of the wall scene, with a skeleton of two points placed by hand: the head and the middle
/// of the hips, one above the other.
class BoxCalibration : public SteppedGames {
protected:
    BoxCalibration()
    {
        LoadSceneWith("CalibrationDisplay {}");
        Frames();
        PointValueManager::points[PointsName::head] = &head;
        PointValueManager::points[PointsName::middle_hip] = &hip;
    }

    // The map was given the addresses of this fixture's own items. The body of the destructor runs
    // before the members are destroyed, so no entry outlasts its item.
    ~BoxCalibration() override { PointValueManager::points.clear(); }

    /// The body at that length, in world units, upright.
    void Stand(double length)
    {
        hip.setPosition({0, 0});
        // y grows downwards in Qt Quick, so a negative y puts the head above the hips.
        head.setPosition({0, -length * WallSpace::PixelsPerUnit});
    }

    static Calibration& Box() { return *Calibration::ins; }
    static CheckHumanSize& Size() { return *Box().checkHumanSize; }
    /// Whether the object of that name is showing: found, since only active objects are.
    static bool Shown(const QString& name) { return FindObject(name) != nullptr; }
    static bool RingShown() { return Shown("CalibrationRing"); }
    static float RingFill() { return Box().matchPose->fill(); }

    // Neither item has a parent, so the fixture alone owns them and unloading the scene does not
    // delete them.
    QQuickItem head;
    QQuickItem hip;
};

TEST_F(BoxCalibration, ClassifiesTheBodyLengthWithBothLimitsRight)
{
    ASSERT_TRUE(Calibration::ins);
    EXPECT_EQ(Size().nowCalibrationStatus, CheckHumanSize::TooFar) << "before anybody is measured";
    std::vector<int> raised;
    Size().calibrationAction = [&](int status) { raised.push_back(status); };
    // The order counts: from TooFar at the start, the cases give TooFar, three times Right,
    // TooClose and TooFar, which makes six measurements but three changes. Both limits, 0.6 and
    // 1.35, belong to Right.
    const struct {
        double length;
        int status;
        const char* hint;
    } cases[] = {
        {0.59, CheckHumanSize::TooFar, "Too far back"},
        {0.6, CheckHumanSize::Right, "Read-GO"},
        {1.0, CheckHumanSize::Right, "Read-GO"},
        {1.35, CheckHumanSize::Right, "Read-GO"},
        {1.36, CheckHumanSize::TooClose, "Please step back and enter the box"},
        {0.2, CheckHumanSize::TooFar, "Too far back"},
    };
    for (const auto& [length, status, hint] : cases) {
        Stand(length);
        Frames();
        EXPECT_FLOAT_EQ(CheckHumanSize::humanBodyLength, float(length));
        EXPECT_EQ(Size().nowCalibrationStatus, status) << length;
        // The hint follows the distance whether or not a calibration runs.
        EXPECT_EQ(Box().promptText.text(), GameEntry::GetLocalText(hint)) << length;
    }
    EXPECT_EQ(raised, (std::vector<int>{CheckHumanSize::Right, CheckHumanSize::TooClose, CheckHumanSize::TooFar}))
        << "raised only when the status changes";

    // Without the head nothing is measured, and the status stays.
    Stand(1);
    // A length of 1 would classify as Right, so a status still at TooFar shows that no measurement
    // took place.
    PointValueManager::points.erase(PointsName::head);
    Frames(3);
    EXPECT_EQ(Size().nowCalibrationStatus, CheckHumanSize::TooFar);
}

TEST_F(BoxCalibration, CompletesInTheFirstFrameAfterThreeSecondsHeld)
{
    Stand(1);
    Frames();
    EXPECT_FALSE(Shown("CalibrationParent")) << "hidden until a calibration starts";
    int done = 0;
    // Both values are taken inside the action, because the display is hidden and the reason
    // overwritten by the time the frame is over.
    bool shownWhenDone = false;
    QString reasonWhenDone;
    GameBPM::failReason = "none yet";
    Box().StartCalibration([&] {
        ++done;
        shownWhenDone = Shown("CalibrationParent") && Shown("CalibrationBox");
        reasonWhenDone = GameBPM::failReason;
    });
    // No frame has run yet: the display and the sleep lock must be on when StartCalibration
    // returns.
    EXPECT_TRUE(Shown("CalibrationParent"));
    EXPECT_TRUE(Screen::Instance().neverSleep());

    int frames = 0;
    // Ends with the hold full but the action still to come. The cap of 1000 frames stops the loop
    // if the time never counts up.
    while (Box().nowTime < Calibration::CalibrationTime && frames < 1000) {
        Frames();
        ++frames;
        EXPECT_EQ(done, 0);
    }
    // One frame of tolerance: at 20 ms a frame, 149 frames or 2980 ms still pass.
    EXPECT_GE(frames * FrameTime.count(), 3000 - FrameTime.count()) << "the full three seconds were held";
    EXPECT_TRUE(RingShown());
    EXPECT_NEAR(RingFill(), 1, 0.01);
    EXPECT_TRUE(Shown("CalibrationBox"));
    EXPECT_EQ(Box().calibrationBox.color(), QColor(Qt::white));

    Frames();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(shownWhenDone) << "the action runs before the display is hidden";
    EXPECT_EQ(reasonWhenDone, "none yet") << "and before the success is reported";
    EXPECT_EQ(GameBPM::failReason, "已成功进入游戏");
    EXPECT_TRUE(GameBPM::ifSuccess);
    EXPECT_EQ(GameBPM::calibrateTime, 3) << "whole seconds since the component started";
    EXPECT_FALSE(Shown("CalibrationParent"));
    EXPECT_FALSE(RingShown());
    EXPECT_FALSE(Box().startCalibration);
    // 200 frames are 4 s. A duration still counted from the component's start would be about 7 s
    // here.
    Frames(200);
    EXPECT_EQ(done, 1) << "once";
    EXPECT_NEAR(Box()._duration, 4, 0.05) << "counted again from the success";
}

TEST_F(BoxCalibration, OneFrameOutOfPlaceRestartsTheHold)
{
    Stand(1);
    int done = 0;
    Box().StartCalibration([&] { ++done; });
    Advance(2.9f);
    EXPECT_NEAR(Box().nowTime, 2.9f, 0.03f);
    EXPECT_GT(RingFill(), 0.9f);

    // 0.5 is below the lower limit of 0.6, and a single such frame must throw away the 2.9 s
    // already held.
    Stand(0.5f);
    Frames();
    EXPECT_EQ(Box().nowTime, 0);
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(Box().calibrationBox.color(), QColor(Qt::red));

    Stand(1);
    Frames();
    EXPECT_TRUE(RingShown());
    // One frame of a three-second hold fills about 0.02 / 3 = 0.007 of the ring.
    EXPECT_LT(RingFill(), 0.02f) << "the ring starts again from nothing";
    Advance(2.9f);
    EXPECT_EQ(done, 0);
    Advance(0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(BoxCalibration, AStoppedRunLeavesNothingToTheNext)
{
    Stand(1);
    int first = 0;
    int second = 0;
    Box().StartCalibration([&] { ++first; });
    // Stopped half a second short of completion, so time carried over would finish the next run
    // after 0.5 s, well within the 2.8 s in which nothing may happen below.
    Advance(2.5f);
    Box().StopCalibration();
    EXPECT_FALSE(GameBPM::ifSuccess);
    EXPECT_EQ(GameBPM::failReason, "用户主动退出标定");
    EXPECT_FALSE(Shown("CalibrationParent"));
    EXPECT_FALSE(Screen::Instance().neverSleep());

    // The menu's exit hides the whole display; the next run shows it again, holds for the full time, and runs
    // only its own action.
    FindObject("CalibrationCanvas")->setVisible(false);
    Frames(5);
    Box().StartCalibration([&] { ++second; });
    EXPECT_TRUE(Shown("CalibrationParent"));
    EXPECT_EQ(Box().nowTime, 0);
    Advance(2.8f);
    EXPECT_EQ(first + second, 0);
    Advance(0.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A run started without an action keeps the last one.
    Box().StartCalibration();
    Advance(3.1f);
    EXPECT_EQ(second, 2);
}

TEST_F(BoxCalibration, StoppingARunThatNeverStartedStillReports)
{
    // Both fields start at the opposite of what the stop must write, so values left by an earlier
    // run cannot satisfy the checks.
    GameBPM::failReason.clear();
    GameBPM::ifSuccess = true;
    Box().StopCalibration();
    EXPECT_EQ(GameBPM::failReason, "用户主动退出标定");
    EXPECT_FALSE(GameBPM::ifSuccess);
    // The box has a flag of its own beside the one in GameBPM, and both must be false.
    EXPECT_FALSE(Box().ifSuccess);
}

} // namespace
