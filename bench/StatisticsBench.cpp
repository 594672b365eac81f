#include "Benchmark.h"
#include "FrameTimes.h"
#include "SignedInApp.h"

#include "demo/app/script/ItemFinder.h"
#include "demo/standin/DemoUser.h"
#include "platform/engine/FrameLoop.h"
#include "shell/forms/UIFormAssetNames.h"

#include <QCoreApplication>
#include <QQuickItem>

namespace {

constexpr int WarmUp = 20;
constexpr int Openings = 200;
constexpr double ScrollPerFrame = 60; // stage units: about a screen a second

using namespace UIFormAssetNames;

const QQuickItem* ShownItem(const QString& name)
{
    for (QQuickItem* item : ItemFinder::Named(name)) {
        if (ItemFinder::Obstacle(item).isEmpty())
            return item;
    }
    return nullptr;
}

/// The calorie page's chart once it shows the days of the year.
const QQuickItem* FilledChart()
{
    const QQuickItem* chart = ShownItem("lineChart");
    return chart && chart->property("values").toList().size() > 300 ? chart : nullptr;
}

QQuickItem* FlickableAround(const QQuickItem* item)
{
    for (QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable"))
            return above;
    }
    return nullptr;
}

/// Scrolls the flickable from its top to its end and back at an even speed, and gives the frames' work.
std::vector<double> ScrollFrames(SignedInApp& app, QQuickItem* flickable)
{
    const double top = flickable->property("originY").toDouble();
    flickable->setProperty("contentY", top);
    bool down = true, done = false;
    FrameTimes frames([&done] { return !done; });
    const QMetaObject::Connection step = QObject::connect(&FrameLoop::Instance(), &FrameLoop::betweenFrames, [&] {
        const double end = top + flickable->property("contentHeight").toDouble() - flickable->height();
        const double y = flickable->property("contentY").toDouble() + (down ? ScrollPerFrame : -ScrollPerFrame);
        flickable->setProperty("contentY", std::clamp(y, top, std::max(top, end)));
        if (down && y >= end)
            down = false;
        else if (!down && y <= top)
            done = true;
    });
    const bool finished = app.WaitUntil([&] { return done; }, 120);
    QObject::disconnect(step);
    if (!finished)
        throw Error("The calorie page did not scroll to its end and back");
    return frames.Frames();
}

int Run(const QStringList&)
{
    // The demo's courses, with the year of training that the build made beside them.
    SignedInApp app({"--catalogue", QCoreApplication::applicationDirPath() + "/content/catalogue.json"},
                    DemoUser::Number);
    app.Script("tap MyToggle\nwait UIView_F01_Data 20\nwait consumebutton 20\n");
    const QString myPage = GetAssetBundleNameMy(UIView_F01_Data);

    // A tap on the my page's totals to the first frame that shows the year's chart filled, again and again.
    std::vector<double> open;
    double warmedUpMegabytes = 0;
    for (int opening = 0; opening < WarmUp + Openings; ++opening) {
        if (opening == WarmUp)
            warmedUpMegabytes = HeldMegabytes();
        const QQuickItem* totals = nullptr;
        if (!app.WaitUntil([&] { return (totals = ShownItem("consumebutton")) != nullptr; }))
            throw Error("The my page's totals are not there to tap");
        const double milliseconds = app.PressAndTimeFirstFrame(totals, [] { return FilledChart() != nullptr; });
        if (opening >= WarmUp)
            open.push_back(milliseconds);
        if (opening + 1 < WarmUp + Openings)
            app.Back(myPage);
    }
    const double growth = HeldMegabytes() - warmedUpMegabytes;

    // The year's chart and the rows of the runs below it, scrolled through.
    QQuickItem* const page = FlickableAround(FilledChart());
    if (!page)
        throw Error("The calorie page does not scroll");
    const double frameP99 = Percentile(ScrollFrames(app, page), 0.99);
    app.Back(myPage);

    PrintFigures({{"open_ms_p95", Percentile(open, 0.95)}, {"chart_frame_ms_p99", frameP99}, {"growth_mb", growth}});
    return 0;
}

const Benchmark statistics("statistics",
                           ": the demo user with a year of training; a tap on the my page's totals to the first frame "
                           "of the filled calorie chart, the frames of that page while it scrolls, and memory over "
                           "200 openings",
                           Run);

} // namespace
