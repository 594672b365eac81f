/*
 * Times startup from outside the process being measured. Run starts this same executable again as
 * a probe, which opens either the app or a bare window, prints one line at its first fitting frame
 * and quits. The parent takes the time when that line arrives and reads the memory figure from it,
 * then prints medians over the rounds.
 */
#include "Benchmark.h"

#include "app/App.h"
#include "app/DeploymentFile.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Rounds = 5;

/// Says so once the window has shown its first frame of the given kind, and quits.
void ReportFirstFrame(QQuickWindow& window, const std::function<bool()>& isTheFrame)
{
    // With the window as context, the connection ends when the window does. The condition is
    // copied, since the slot outlives this call.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [isTheFrame] {
        if (!isTheFrame())
            return;
        std::printf("shown %.1f\n", ResidentMegabytes());
        // Standard output is buffered in full when it goes to a pipe; without the flush the line
        // would wait for the exit, and shutting down would count as startup.
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

int ProbeEmptyWindow()
{
    QQuickWindow window;
    window.resize(540, 960);
    window.setColor(Qt::black);
    QQuickItem content(window.contentItem());
    ReportFirstFrame(window, [] { return true; });
    window.show();
    return QCoreApplication::exec();
}

/// The real app on a fresh profile, until the start picture is drawn.
int ProbeApp()
{
    App::PrepareProcess();
    // Declared before the app, so the folder is removed only after the app is destroyed.
    const QTemporaryDir profile;
    App app(ReadDeploymentFile(DefaultDeploymentFile()), {.folders = AppFolders::Below(profile.path())});
    ReportFirstFrame(Screen::Instance().Window(),
                     [] { return GameEntry::UI && GameEntry::UI->GetUIForm(UIFormAssetNames::StartScreen); });
    return app.Run();
}

/// Milliseconds from starting a probe to its first frame, and the memory it then had.
std::pair<double, double> TimeProbe(const QString& kind)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    probe.start(QCoreApplication::applicationFilePath(), {"startup", "--probe", kind});
    QByteArray line;
    // Skips other output until the probe's line comes. The 30 seconds apply to each wait, not to
    // the whole loop.
    while (!line.startsWith("shown") && probe.waitForReadyRead(30'000))
        line = probe.readLine();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    probe.waitForFinished();
    if (!line.startsWith("shown"))
        throw Error("The " + kind + " probe showed nothing");
    // The prefix "shown " is six characters long, so "shown 84.3" gives 84.3.
    return {milliseconds, line.mid(6).trimmed().toDouble()};
}

int Run(const QStringList& arguments)
{
    // This branch is the child process; a kind other than "empty" runs the app.
    if (arguments.value(0) == "--probe")
        return arguments.value(1) == "empty" ? ProbeEmptyWindow() : ProbeApp();

    std::vector<double> app, empty, memory;
    for (int round = 0; round < Rounds; ++round) {
        const auto [milliseconds, megabytes] = TimeProbe("app");
        app.push_back(milliseconds);
        memory.push_back(megabytes);
        empty.push_back(TimeProbe("empty").first);
    }
    // Medians of 400 ms for the app and 100 ms for the bare window give a ratio of 4.
    const double firstFrame = Median(app);
    const double emptyWindow = Median(empty);
    PrintFigures({{"first_frame_ms", firstFrame},
                  {"empty_window_ms", emptyWindow},
                  {"ratio", firstFrame / emptyWindow},
                  {"rss_mb", Median(memory)}});
    return 0;
}

const Benchmark startup("startup", ": from starting the app to its first frame, against a bare window", Run);

} // namespace
