#include "motion/gestures/SpeedMotionMatch.h"
#include "tests/support/SteppedMotion.h"

using namespace Korvato;

namespace {

/// Poses whose tracked hand (the left wrist, key point 7) lies at x, y with that reliability.
KeyPoints Hand(float x, float y = 0.5f, float reliability = 0.9f)
{
    KeyPoints points(20, KeyPoint{{0.5f, 0.5f, 0}, 0.9f});
    points[int(MotionHand::RightHand)] = {{x, y, 0}, reliability};
    return points;
}

class Swipes : public SteppedMotion {
protected:
    Swipes()
    {
        swipe.OnMoved.Add(&listener, [this](MotionDirection direction) { reported.push_back(direction); });
    }

    void Offer(std::initializer_list<float> xs)
    {
        for (const float x : xs) {
            const KeyPoints points = Hand(x);
            swipe.AddFrame(&points);
        }
    }

    SpeedMotionMatchEx swipe;
    QObject listener;
    std::vector<MotionDirection> reported;
};

TEST_F(Swipes, ReportsASwipeOnceTheHandHasTravelledFarEnough)
{
    Offer({0.10f, 0.25f, 0.375f});
    EXPECT_TRUE(reported.empty()) << "nothing is weighed before the fourth point";
    Offer({0.5f});
    EXPECT_EQ(reported, std::vector{MotionDirection::Right});
    EXPECT_TRUE(swipe._frames.empty());

    Advance(1.2f);
    Offer({0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f});
    EXPECT_EQ(reported, (std::vector{MotionDirection::Right, MotionDirection::Left}));
}

TEST_F(Swipes, AShortOrSteepMoveIsNoSwipe)
{
    Offer({0.1f, 0.2f, 0.25f, 0.29f});
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(swipe._frames.size(), 3u) << "the window slides on";

    const KeyPoints unreliable = Hand(0.3f, 0.5f, 0.59f);
    swipe.AddFrame(&unreliable);
    EXPECT_TRUE(swipe._frames.empty());
    swipe.AddFrame(nullptr);
    EXPECT_TRUE(swipe._frames.empty());

    // Down and to the right at 60 degrees: no swipe, but the guard starts again.
    for (const float step : {0.f, 1.f, 2.f, 3.f}) {
        const KeyPoints points = Hand(0.1f + step * 0.125f, 0.1f + step * 0.2165f);
        swipe.AddFrame(&points);
    }
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(swipe._frames.empty());
}

TEST_F(Swipes, AHandSwingingBackWithinASecondIsNotASwipe)
{
    Offer({0.1f, 0.2f, 0.3f, 0.45f}); // right
    Advance(0.8f);
    Offer({0.7f, 0.55f, 0.4f, 0.25f}); // left, suppressed
    Advance(0.7f);
    Offer({0.7f, 0.55f, 0.4f, 0.25f}); // left again: the guard restarted
    EXPECT_EQ(reported, std::vector{MotionDirection::Right});
    Advance(1.1f);
    Offer({0.7f, 0.55f, 0.4f, 0.25f});
    EXPECT_EQ(reported, (std::vector{MotionDirection::Right, MotionDirection::Left}));
    EXPECT_TRUE(SpeedMotionMatchEx::IsMotionDirection(MotionDirection::Down, MotionDirection::Up));
    EXPECT_FALSE(SpeedMotionMatchEx::IsMotionDirection(MotionDirection::Left, MotionDirection::Up));
}

TEST_F(Swipes, TheSpeedDetectorReportsAFastMoveInItsDirection)
{
    SpeedMotionMatch speed;
    int moved = 0;
    speed.OnMoved.Add(&listener, [&] { ++moved; });
    const auto offer = [&](float x) {
        const KeyPoints points = Hand(x);
        speed.AddFrame(&points);
        Frames();
    };
    // 0.02 of 640 pixels in a frame of 20 ms is 640 pixels a second. As the track grows, so does the divisor of
    // the last two steps: at the eighth point the speed falls below 200 and the swipe of eight points ends.
    for (int i = 0; i < 7; ++i)
        offer(0.1f + 0.02f * float(i));
    EXPECT_TRUE(speed._isBegin);
    EXPECT_EQ(moved, 0);
    offer(0.24f);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(speed._isBegin);
    EXPECT_TRUE(speed._frames.empty());

    for (int i = 0; i < 8; ++i)
        offer(0.9f - 0.02f * float(i));
    EXPECT_EQ(moved, 1) << "a swipe to the left is not this detector's";
}

TEST_F(Swipes, PointsOfTheSameTimeAddNoSpeed)
{
    SpeedMotionMatch speed;
    for (const float x : {0.1f, 0.2f, 0.3f}) {
        const KeyPoints points = Hand(x);
        speed.AddFrame(&points); // the clock stands still
    }
    EXPECT_EQ(speed.GetSpeed(), 0);
    EXPECT_FALSE(speed._isBegin);

    speed._frames = {
        {0, Hand(0.1f)[7]}, {0.1f, Hand(0.2f)[7]}, {0.2f, Hand(0.3f)[7]}, {0.3f, Hand(0.4f)[7]}, {0.4f, Hand(0.5f)[7]}};
    // The last two steps of 64 pixels in 0.1 s each, divided by the four steps of the track.
    EXPECT_NEAR(speed.GetSpeed(), 2 * 640 / 4.f, 0.1f);
}

TEST_F(Swipes, TheHandPathIsDrawnFromTheCentre)
{
    MotionLine line;
    line.XY = {200, 100};
    line.SetPoints({Hand(0.25f, 0.75f)[7], Hand(0.5f, 0.5f)[7]}, true);
    ASSERT_EQ(line.Positions().size(), 2u);
    EXPECT_EQ(line.Positions()[0], QVector3D(50, -25, 0));
    EXPECT_EQ(line.Positions()[1], QVector3D(0, 0, 0));
}

} // namespace
