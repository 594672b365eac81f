/*
 * Checks the pure arithmetic behind the charts with small numbers: axes and their ticks, curve
 * points, label spacing, tap lookup and ring parts. No chart is drawn. Much of it concerns the
 * edges, where empty, single, negative or not-a-number input must still give a usable result.
 */
#include "ui/charts/ChartGeometry.h"
#include "tests/support/Testing.h"

using namespace ChartGeometry;

namespace {

TEST(ChartGeometry, AxesEndOnRoundSteps)
{
    // The count is a target and not a promise: 131 with a count of 4 gets three steps of 50. Axes
    // start at 0 unless a value is negative, a NaN is passed over, and no values or nothing but
    // zeros give 0 to 1.
    const struct {
        std::vector<double> values;
        int count;
        double minimum, maximum, step;
    } cases[] = {
        {{72, 80.5, 131}, 4, 0, 150, 50}, {{87}, 4, 0, 100, 25},       {{1.5, 2.25, 0.001, 4, 0.1}, 4, 0, 4, 1},
        {{0.3}, 3, 0, 0.3, 0.1},          {{0.0, 0.0}, 4, 0, 1, 0.25}, {{}, 4, 0, 1, 0.25},
        {{-12, 30}, 4, -20, 40, 20},      {{1999}, 5, 0, 2000, 500},   {{std::nan(""), 9}, 3, 0, 10, 5},
    };
    for (const auto& [values, count, minimum, maximum, step] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        const Axis axis = NiceAxis(values, count);
        EXPECT_DOUBLE_EQ(axis.step, step);
        EXPECT_NEAR(axis.minimum, minimum, 1e-12);
        EXPECT_NEAR(axis.maximum, maximum, 1e-12);
    }
}

TEST(ChartGeometry, TicksAndPositionsOnAnAxis)
{
    // In doubles 0.3 / 0.1 comes out just below 3, so cutting it off would drop the last tick.
    const Axis axis{0, 0.3, 0.1};
    const std::vector<double> ticks = axis.Ticks();
    ASSERT_EQ(ticks.size(), 4u) << "no tick lost to rounding";
    EXPECT_NEAR(ticks.back(), 0.3, 1e-12);
    EXPECT_NEAR(axis.Fraction(0.15), 0.5, 1e-12);
    EXPECT_EQ(axis.Fraction(-1), 0) << "held to the axis";
    EXPECT_EQ(axis.Fraction(1), 1);
}

TEST(ChartGeometry, TickLabelsShowTheStepWhole)
{
    const std::pair<double, int> steps[] = {{0.25, 2}, {2.5, 1}, {0.5, 1}, {5, 0}, {20, 0}, {0.1, 1}};
    for (const auto& [step, decimals] : steps)
        EXPECT_EQ((Axis{0, 10, step}.Decimals()), decimals) << step;
    // A curve of nothing but zeros: an axis of quarters, labelled in hundredths.
    EXPECT_EQ(NiceAxis({0, 0, 0}, 4).Decimals(), 2);
}

TEST(ChartGeometry, ACurveSpansTheWidthAndRisesWithItsValues)
{
    const Axis axis{0, 200, 50};
    const QList<QPointF> points = CurvePoints({0, 100, 200}, axis, {600, 300});
    EXPECT_EQ(points, (QList<QPointF>{{0, 300}, {300, 150}, {600, 0}})) << "y runs downward";
    // 50 is a quarter of 200, so the point lies 75 above the bottom: 300 - 75 = 225.
    EXPECT_EQ(CurvePoints({50}, axis, {600, 300}), (QList<QPointF>{{300, 225}})) << "one value lies in the middle";
    EXPECT_TRUE(CurvePoints({}, axis, {600, 300}).isEmpty());
}

TEST(ChartGeometry, XLabelsAreThinnedSoThatNoneOverlaps)
{
    const struct {
        int count;
        double width, labelWidth, gap;
        int stride;
    } cases[] = {
        // 7 entries 100 apart: labels of 80 with 20 between them just fit side by side.
        {7, 600, 80, 20, 1},
        {7, 600, 81, 20, 2},
        // A year of days on a phone's plot: 365 spacings of 2.
        {366, 730, 90, 24, 57},
        {1, 600, 500, 20, 1},
        {0, 600, 80, 20, 1},
        // Not laid out yet: one label.
        {5, 0, 80, 20, 5},
    };
    // The stride is label plus gap over the spacing, rounded up: 101 over 100 gives 2, and 114
    // over 2 gives 57.
    for (const auto& [count, width, labelWidth, gap, stride] : cases) {
        SCOPED_TRACE(testing::Message() << count << " entries across " << width);
        EXPECT_EQ(LabelStride(count, width, labelWidth, gap), stride);
    }
}

TEST(ChartGeometry, ATapFindsTheNearestEntryOrNone)
{
    // 5 entries across 400: at 0, 100, 200, 300 and 400.
    const std::pair<double, int> taps[] = {{0, 0},   {49, 0},   {51, 1},  {260, 3},  {400, 4},
                                           {449, 4}, {451, -1}, {-49, 0}, {-51, -1}, {std::nan(""), -1}};
    // An entry answers to taps within half a spacing, here 50, even beyond the ends: 449 is still
    // entry 4, 451 is none.
    for (const auto& [x, index] : taps)
        EXPECT_EQ(EntryAt(x, 5, 400), index) << x;
    EXPECT_EQ(EntryAt(390, 1, 400), 0) << "a single entry fills the plot";
    EXPECT_EQ(EntryAt(100, 0, 400), -1);
}

TEST(ChartGeometry, RingPartsFollowEachOtherFromTwelveOClockAndStopAtTheFullCircle)
{
    const std::vector<Arc> arcs = RingArcs({0.25, 0.5, 0.5, -1});
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_DOUBLE_EQ(arcs[0].start, -90);
    EXPECT_DOUBLE_EQ(arcs[0].sweep, 90);
    EXPECT_DOUBLE_EQ(arcs[1].start, 0);
    EXPECT_DOUBLE_EQ(arcs[1].sweep, 180);
    EXPECT_DOUBLE_EQ(arcs[2].start, 180);
    // The third part asks for 180 degrees, but 90 + 180 are used up and 90 are left.
    EXPECT_DOUBLE_EQ(arcs[2].sweep, 90) << "cut at the full circle";
    // A negative part keeps its place with no sweep, so arcs and parts share their indexes.
    EXPECT_DOUBLE_EQ(arcs[3].sweep, 0);
    EXPECT_DOUBLE_EQ(RingArcs({1.5})[0].sweep, 360);
}

} // namespace
