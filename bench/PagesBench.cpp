#include "Benchmark.h"
#include "SignedInApp.h"

#include "demo/app/Demo.h"
#include "demo/app/script/InterfaceCommands.h"
#include "demo/app/script/ItemFinder.h"
#include "demo/app/script/ScriptRunner.h"
#include "demo/standin/BackendProcess.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Json.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/search/ShowSearchCourseUI.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

namespace {

constexpr int WarmUp = 100;
constexpr int Openings = 200;
constexpr int ListSize = 1000;
constexpr double ScrollPerFrame = 120; // stage units: nearly two screens a second
const QString ListArea = QStringLiteral("popular");

/// The demo's catalogue with its courses repeated until there are that many, all in the first area.
QString CatalogueOf(int count, const QString& folder)
{
    const QString demo = QCoreApplication::applicationDirPath() + "/content/catalogue.json";
    QFile file(demo);
    if (!file.open(QFile::ReadOnly))
        throw Error("There are no demo courses at " + demo);
    QJsonObject catalogue = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray originals = catalogue["courses"].toArray();
    QJsonArray courses;
    for (int i = 0; i < count; ++i) {
        QJsonObject course = originals[i % originals.size()].toObject();
        QJsonArray areas = course["areas"].toArray();
        if (!areas.contains(QJsonValue(ListArea)))
            areas.append(ListArea);
        course["areas"] = areas;
        if (i >= originals.size()) {
            course["uuid"] = course["uuid"].toString() + "-" + QString::number(i);
            course["courseName"] = course["courseName"].toString() + " " + QString::number(i);
        }
        courses.append(course);
    }
    catalogue["courses"] = courses;
    const QString path = folder + "/catalogue.json";
    QFile out(path);
    if (!out.open(QFile::WriteOnly) || out.write(QJsonDocument(catalogue).toJson()) < 0)
        throw Error("Cannot write " + path);
    return path;
}

/// The first course card on the page, once a user could press it.
const QQuickItem* FirstCard(SignedInApp& app)
{
    const QQuickItem* card = nullptr;
    const bool reachable = app.WaitUntil([&card] {
        const QList<QQuickItem*> cards = ItemFinder::Named("CourseToShow");
        card = cards.isEmpty() ? nullptr : cards.first();
        return card && ItemFinder::Obstacle(card).isEmpty();
    });
    if (!reachable)
        throw Error("There is no course card to press");
    return card;
}

/// The work of each frame while the list scrolls from top to bottom at an even speed: the app's own step and the
/// drawing of the window, in milliseconds. The list's pages load on the way, as they would for a user.
std::vector<double> ScrollFrames(SignedInApp& app, QQuickItem* list, double pixelsPerFrame)
{
    QQuickWindow& window = Screen::Instance().Window();
    FrameLoop& loop = FrameLoop::Instance();
    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return double(clock.nsecsElapsed()) / 1e6; };

    std::vector<double> frames;
    double stepStarted = -1, stepTime = 0, drawStarted = -1;
    bool inStep = false, atEnd = false;
    const QMetaObject::Connection stepEdges = QObject::connect(&loop, &FrameLoop::betweenFrames, [&] {
        if (!inStep) {
            stepStarted = now();
            // The finger moves on by the same distance each frame.
            const double end = list->property("contentHeight").toDouble() - list->height();
            const double y = std::min(list->property("contentY").toDouble() + pixelsPerFrame, end);
            list->setProperty("contentY", y);
            atEnd = y >= end;
        } else {
            stepTime += now() - stepStarted;
        }
        inStep = !inStep;
    });
    const QMetaObject::Connection drawStart =
        QObject::connect(&window, &QQuickWindow::afterAnimating, [&] { drawStarted = now(); });
    const QMetaObject::Connection drawEnd = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (drawStarted >= 0)
            frames.push_back(stepTime + now() - drawStarted);
        stepTime = 0;
        drawStarted = -1;
    });
    const bool reached = app.WaitUntil([&] { return atEnd; }, 300);
    for (const auto& connection : {stepEdges, drawStart, drawEnd})
        QObject::disconnect(connection);
    if (!reached)
        throw Error("The list did not reach its end");
    return frames;
}

/// The result list of the area that holds every course, loaded whole, then scrolled from top to bottom.
double ScrollFrameP99(SignedInApp& app)
{
    const QString key = UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_SearchResults);
    GameEntry::UIStack->PushAndOpen(
        GameEntry::UI->GetUIForm(UIFormAssetNames::View_HomePage), key,
        SearchUIMessage(ShowSearchCourseUI::ListType::AreaUuid, "All", ListArea, {}, false));
    auto* const page = dynamic_cast<ShowSearchCourseUI*>(GameEntry::UI->GetUIForm(key));
    if (!page || !app.WaitUntil([&] { return page->CardCount() > 0; }, 30))
        throw Error("The result list did not open");
    // Every page of the list, as dragging to its end would bring them.
    while (page->CardCount() < ListSize) {
        const int before = page->CardCount();
        page->OnDragToEnd();
        if (!app.WaitUntil([&] { return page->CardCount() > before; }, 30))
            throw Error("The result list stopped at " + QString::number(before) + " courses");
    }
    auto* const list = qobject_cast<QQuickItem*>(page->_courseToShowInfoScrollRect);
    list->setProperty("contentY", list->property("originY"));
    app.WaitUntil([] { return false; }, 0.5);
    const std::vector<double> frames = ScrollFrames(app, list, ScrollPerFrame);
    const double p99 = Percentile(frames, 0.99);
    app.Back(UIFormAssetNames::View_HomePage);
    return p99;
}

int Run(const QStringList&)
{
    QTemporaryDir folder;
    SignedInApp app({"--catalogue", CatalogueOf(ListSize, folder.path())});
    const QString home = UIFormAssetNames::View_HomePage;
    const QString details = UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseDetails);

    // The details page opened from the home page's first card, again and again: the time to its first frame, and
    // what the process keeps of each opening.
    std::vector<double> open;
    double warmedUpMegabytes = 0;
    for (int opening = 0; opening < WarmUp + Openings; ++opening) {
        if (opening == WarmUp)
            warmedUpMegabytes = HeldMegabytes();
        const double milliseconds = app.PressAndTimeFirstFrame(FirstCard(app), [&] { return Showing(details); });
        if (opening >= WarmUp)
            open.push_back(milliseconds);
        app.Back(home);
    }
    const double growth = HeldMegabytes() - warmedUpMegabytes;

    PrintFigures(
        {{"open_ms_p95", Percentile(open, 0.95)}, {"scroll_frame_ms_p99", ScrollFrameP99(app)}, {"growth_mb", growth}});
    return 0;
}

const Benchmark
    pages("pages",
          ": press to first frame of course details, frames of a list of 1,000 courses while it scrolls, and "
          "memory over 200 openings of the details",
          Run);

} // namespace
