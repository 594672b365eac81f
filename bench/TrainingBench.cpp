#include "Benchmark.h"
#include "FrameTimes.h"
#include "SignedInApp.h"

#include "motion/model/DetectRedis.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "training/forms/D03_Form.h"
#include "training/video/VideoManager.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

namespace {

constexpr int Runs = 5;
const QString Course = QStringLiteral("first-steps");

struct RunFigures {
    std::size_t scored = 0;
    std::size_t reference = 0;
};

/// The reference frames of the units that end before the video does: those a whole run can score.
std::size_t ScorableFrames(const DetectRedis& reference, double length)
{
    std::size_t frames = 0;
    for (const DetectBlockRedis& block : reference.detectBlockRediss) {
        for (const VideoReplayUnitRedis& unit : block.replays) {
            if (unit.endTime < length)
                frames += unit.ssiModel.size();
        }
    }
    return frames;
}

/// One motion-sensing run of the free course with the drawn performer, from the details page through the
/// calibration to the end of the video and back. Every frame's work on the main thread while training lasts is
/// added to `frames`.
RunFigures TrainOnce(SignedInApp& app, std::vector<double>& frames)
{
    app.Script("course " + Course
               + "\nwait View_CourseDetails\nwait CourseLink 20\nsleep 1\ntap StartCourse\n"
                 "wait View_D01\ntap IntoSmart\nwait View_D01_4_1\n");

    const auto training = [] { return dynamic_cast<D03_Form*>(GameEntry::UI->GetUIForm(UIFormAssetNames::View_D03)); };
    RunFigures figures;
    bool completed = false;
    const FrameTimes times([&] { return training() && training()->Visible(); });
    // What the run has scored, read until its form lets go of it.
    const QMetaObject::Connection scoring = QObject::connect(&FrameLoop::Instance(), &FrameLoop::betweenFrames, [&] {
        if (const D03_Form* form = training(); form && form->ReplayComp && form->_videoSSI) {
            figures.scored = std::max(figures.scored, form->ReplayComp->ScoredFrames());
            figures.reference = ScorableFrames(*form->_videoSSI, GameEntry::Video->length());
        }
    });
    const QObject completion; // Hears the end of this run only.
    GameEntry::Video->OnPlayCompleteEvent.Add(&completion, [&completed] { completed = true; });
    const bool started = app.WaitUntil([&] { return training() && training()->Visible(); }, 60);
    const bool finished = started && app.WaitUntil([&] { return completed; }, 120);
    QObject::disconnect(scoring);
    frames.insert(frames.end(), times.Frames().begin(), times.Frames().end());
    if (!finished)
        throw Error(started ? "The training did not reach the end of its video" : "The training did not start");

    // Back to the course details, from the results or from the training.
    const QString details = UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseDetails);
    for (int press = 0; press < 4 && !Showing(details); ++press) {
        QTest::keyClick(&Screen::Instance().Window(), Qt::Key_Escape);
        app.WaitUntil([&] { return Showing(details); }, 3);
    }
    app.Back(UIFormAssetNames::View_HomePage);
    return figures;
}

int Run(const QStringList& arguments)
{
    const int runs = std::max(Runs, arguments.value(0).toInt());
    SignedInApp app({"--catalogue", QCoreApplication::applicationDirPath() + "/content/catalogue.json"});
    std::vector<double> frames;
    std::size_t scored = 0, reference = 0;
    double afterSecond = 0, afterLast = 0;
    for (int run = 1; run <= runs; ++run) {
        const RunFigures figures = TrainOnce(app, frames);
        scored += figures.scored;
        reference += figures.reference;
        const double held = HeldMegabytes();
        std::fprintf(stderr, "run %d: %.1f MB held\n", run, held);
        if (run == 2)
            afterSecond = held;
        if (run == Runs)
            afterLast = held;
    }
    if (reference == 0 || frames.empty())
        throw Error("Nothing was scored");
    PrintFigures({{"scored_share", double(scored) / double(reference)},
                  {"frame_ms_p99", Percentile(frames, 0.99)},
                  {"frame_ms_max", *std::ranges::max_element(frames)},
                  {"peak_mb", PeakResidentMegabytes()},
                  {"growth_mb", afterLast - afterSecond}});
    return 0;
}

const Benchmark
    training("training",
             "[RUNS]: five (or more) motion-sensing runs of the free course with the drawn performer, the detector and "
             "the clip recorder: the share of reference frames scored, the main thread's frames and memory",
             Run);

} // namespace
