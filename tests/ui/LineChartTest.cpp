/*
 * Builds line charts from snippets of QML in a real window and checks what a user would meet:
 * labels, taps, legends and the drawn curve. Make has to run first in a test, since it fills the
 * chart that the helpers and checks read. The tests then walk the tree of visual items to find the
 * chart's parts by their properties or object names. The chart fills the window from its top left
 * corner, so chart, scene and window positions agree, which the taps and the pixel search depend
 * on.
 */
#include "platform/engine/Assets.h"
#include "tests/support/Testing.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

/// A line chart in a window of its own, drawn so that its parts are laid out and take taps.
class LineChart : public testing::Test {
protected:
    // Throws if the layout does not compile or its root is no visual item. The fixture keeps
    // ownership of the chart; the returned pointer is only for use within the test.
    QQuickItem* Make(const QString& properties)
    {
        QQmlComponent layout(&Assets::Instance().Qml());
        layout.setData(
            ("import QtQuick\nimport Korvato.Ui\nLineChart { width: 760; height: 400\n" + properties + "\n}").toUtf8(),
            QUrl("qrc:/LineChartTest.qml"));
        chart.reset(qobject_cast<QQuickItem*>(layout.create()));
        if (!chart)
            throw Error(layout.errorString());
        window.resize(760, 400);
        // This sets the visual parent only, so the unique_ptr still owns the chart.
        chart->setParentItem(window.contentItem());
        window.show();
        window.requestActivate();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The picture is thrown away: grabbing renders a frame, which makes the scene finish its
        // pending layout before positions are read.
        window.grabWindow();
        return chart.get();
    }

    /// The x labels that stand on the chart, left to right.
    std::vector<QQuickItem*> Labels() const
    {
        std::vector<QQuickItem*> labels;
        // A std::function, because the lambda has to call itself by name.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // An item without the property gives an invalid QVariant, so having "entry" is what
            // marks a label. isVisible is also false when an ancestor is hidden.
            if (item->property("entry").isValid() && item->isVisible())
                labels.push_back(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(chart.get());
        std::ranges::sort(labels, {}, [](QQuickItem* label) { return label->x(); });
        return labels;
    }

    // Members are destroyed from the last to the first, so the chart goes before the window and
    // both go before the engine. Keep this order.
    Assets assets;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> chart;
};

TEST_F(LineChart, AYearOfDayLabelsIsThinnedAndNoneOverlapsOrLeavesTheChart)
{
    QStringList labels;
    // Both ends are included, so 365 days and one more make 366 labels. The first of January
    // carries its year and is the widest label, 10 characters against 5, which the spacing must
    // allow for.
    for (QDate day(2025, 3, 1); day <= QDate(2026, 3, 1); day = day.addDays(1))
        labels << (day.dayOfYear() == 1 ? day.toString("yyyy-MM-dd") : day.toString("MM-dd"));
    ASSERT_EQ(labels.size(), 366);
    QStringList values;
    for (int i = 0; i < labels.size(); ++i)
        values << QString::number(i % 7 * 40);
    Make("labels: ['" + labels.join("','") + "']\nvalues: [" + values.join(",") + "]");

    const std::vector<QQuickItem*> shown = Labels();
    // An ASSERT, since front() below must not be called on an empty list.
    ASSERT_GE(shown.size(), 3u) << "a year shows more than its ends";
    EXPECT_LT(shown.size(), 40u) << "thinned";
    EXPECT_EQ(shown.front()->property("text").toString(), "03-01");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Mapped into the chart, because a label's own x and y count from its parent.
        const QRectF box = shown[i]->mapRectToItem(chart.get(), {0, 0, shown[i]->width(), shown[i]->height()});
        EXPECT_GE(box.left(), 0) << i;
        EXPECT_LE(box.right(), chart->width()) << i;
        EXPECT_LE(box.bottom(), chart->height()) << i;
        if (i > 0) {
            const QRectF before = shown[i - 1]->mapRectToItem(chart.get(), {0, 0, shown[i - 1]->width(), 1});
            EXPECT_LT(before.right(), box.left()) << "label " << i << " overlaps the one before";
        }
    }
}

TEST_F(LineChart, ATapNamesTheNearestEntryAndNewValuesTakeTheMarkAway)
{
    Make("labels: ['Mon', 'Tue', 'Wed']\nvalues: [10, 30, 20]\nvalues1: [5, 5, 5]\nnames: ['Calories', 'Goal']");
    // The signal is looked up by its text signature, as one declared in QML has no C++ member to
    // point to. isValid below tells whether it was found.
    QSignalSpy tapped(chart.get(), SIGNAL(tapped(int, QString)));
    ASSERT_TRUE(tapped.isValid());
    // The plot: where the labels stand, the entries stand.
    std::vector<QQuickItem*> shown = Labels();
    ASSERT_EQ(shown.size(), 3u) << "three short labels need no thinning";
    // The point above the middle of a label, a quarter of the chart's height (100 of 400) over its
    // top edge, which lands in the plot rather than on the label.
    const auto centre = [&](QQuickItem* label) {
        return label->mapToScene({label->width() / 2, -chart->height() / 4}).toPoint();
    };
    const auto tap = [&](QPoint point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point); };
    tap(centre(shown[2]));
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped[0][0].toInt(), 2);
    EXPECT_EQ(tapped[0][1].toString(), "Wed");
    EXPECT_EQ(chart->property("currentIndex").toInt(), 2);

    // Just right of the middle entry, but nearer to it than to the last.
    tap(centre(shown[1]) + QPoint(20, 0));
    ASSERT_EQ(tapped.size(), 2);
    EXPECT_EQ(tapped[1][1].toString(), "Tue");

    chart->setProperty("values", QVariant::fromValue(QList<qreal>{1, 2, 3}));
    EXPECT_EQ(chart->property("currentIndex").toInt(), -1) << "new values take the mark away";
}

TEST_F(LineChart, EachNamedSeriesHasALegendThatCanBeHidden)
{
    Make("values: [1, 2]\nvalues1: [2, 1]\nvalues2: [3, 3]\nnames: ['Calories', 'Minutes']\n"
         "legendVisible: [true, false]");
    // False both for a legend that is hidden and for one that was never made, so the check of
    // series 2 holds in either case.
    const auto shown = [&](int series) {
        QQuickItem* found = nullptr;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "legend" + QString::number(series))
                found = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(chart.get());
        return found && found->isVisible();
    };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1)) << "hidden";
    EXPECT_FALSE(shown(2)) << "no name";
    chart->setProperty("legendVisible", QVariant::fromValue(QList<bool>{}));
    EXPECT_TRUE(shown(1)) << "a named series not listed shows its legend";
}

TEST_F(LineChart, ACurveIsDrawnAtTheHeightOfItsTicks)
{
    // 110 lies two fifths of the way from the tick 100 to the tick 150 above it; 0 on the bottom tick.
    Make("values: [0, 110]\nlabels: ['a', 'b']\nunit: 'bpm'\nlineColor: '#ff0000'\nlineWidth: 2");
    // Tick values and the heights at which they stand in the scene. Items with "modelData" count
    // as ticks, except those that also have a set "entry", which are the x labels.
    std::map<int, double> ticks;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        const QVariant tick = item->property("modelData");
        if (tick.isValid() && item->property("entry").isNull())
            ticks[tick.toInt()] = item->mapToScene({0, 0}).y();
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(chart.get());
    // Checked before the reads below, because operator[] on a map would add a missing tick at
    // height 0.
    ASSERT_TRUE(ticks.contains(100) && ticks.contains(150)) << ticks.size();
    // qWait keeps the event loop running, so the animation moves on in the meantime.
    QTest::qWait(1500); // it fades in
    const QImage picture = window.grabWindow();
    // The reddest pixel of the curve's right end.
    int top = -1;
    // Column 720 of 760, searched from the top down to the first strongly red pixel. Picture rows
    // are compared with scene heights, which needs a device pixel ratio of 1.
    const int x = int(chart->width()) - 40;
    for (int y = 0; y < picture.height(); ++y) {
        const QColor pixel = picture.pixelColor(x, y);
        if (pixel.red() > 200 && pixel.green() < 80) {
            top = y;
            break;
        }
    }
    ASSERT_GE(top, 0) << "the curve is drawn";
    // The share is (110 - 100) / (150 - 100) = 0.2. Heights grow downwards, so the difference is
    // negative and the result lies above tick 100.
    const double expected = ticks[100] + (ticks[150] - ticks[100]) * 0.2;
    EXPECT_NEAR(top, expected, 12) << "ticks 100 at " << ticks[100] << ", 150 at " << ticks[150];
}

} // namespace
