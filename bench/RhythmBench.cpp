/*
 * Plays one whole session of the wall game by script and turns its timing into figures. Once play
 * has begun, a slot on each wall notes the timing error at the wall's judgement, while a
 * FrameTimes object stands beside it for the frames. Both last until the score page shows, and
 * only then are the figures worked out and printed. A failed wait throws instead, so a run that
 * stops halfway prints no figures.
 */
#include "Benchmark.h"
#include "FrameTimes.h"
#include "SignedInApp.h"

#include "games/wall/flow/GameEntry.h"
#include "games/wall/music/MusicManager.h"
#include "games/wall/play/ScoreManager.h"
#include "games/wall/play/Wall.h"
#include "games/wall/play/WallManager.h"
#include "platform/engine/Log.h"
#include "shell/forms/UIFormAssetNames.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using namespace WallComing;

/// The whole piece of the rhythm wall game, from the Game tab through the calibration to the score page, played by
/// the drawn performer in the camera mode "wall" through the real detector.
int Run(const QStringList&)
{
    SignedInApp app({"--catalogue", QCoreApplication::applicationDirPath() + "/content/catalogue.json"});
    app.Script("camera wall\ntap GameToggle\nwait UIView_G01_HomePage\ntap CourseToShow 0\n"
               "wait View_G02_GameDetail\ntap startPlay\n");
    const auto playing = [] { return GameEntry::instance && GameEntry::instance->isPlaying(); };
    if (!app.WaitUntil(playing, 60))
        throw Error("The wall game did not start playing");

    // Each wall's judgement, the moment it comes: how far the music, as it is heard, is from the wall's note.
    std::vector<double> beatErrors;
    std::vector<QMetaObject::Connection> watches;
    const WallManager& walls = *WallManager::instance;
    for (const QPointer<Wall>& wall : walls.Walls) {
        if (!wall)
            continue;
        watches.push_back(QObject::connect(wall, &Wall::judgedChanged, [wall = wall.data(), &beatErrors] {
            // A negative judged() is not counted as a judgement. The managers are looked up again
            // at each signal, because the slot may run when they are gone.
            if (wall->judged() < 0 || !MusicManager::instance || !WallManager::instance)
                return;
            // Both terms are in seconds. With showTime 12.0 and an offset of 0.5 the note is at
            // 12.5; music at 12.53 gives an error of 30 ms, and so does music at 12.47.
            const double noteTime = double(wall->showTime) + double(WallManager::instance->offsetMultipleZ);
            beatErrors.push_back(std::abs(double(MusicManager::instance->GetMusicTime()) - noteTime) * 1000);
        }));
    }
    const int notes = ScoreManager::NoteCount();
    const FrameTimes times(playing);
    const auto over = [] { return Showing(UIFormAssetNames::UIView_G06_ScorePage); };
    if (!app.WaitUntil(over, 200))
        throw Error("The wall game did not reach its score page");
    // The slots write to beatErrors by reference, and that vector is destroyed before app, so they
    // must be cut before this function returns.
    for (const QMetaObject::Connection& watch : watches)
        QObject::disconnect(watch);
    const std::vector<double> frames = times.Frames();
    // max_element gives end() for an empty vector, which must not be dereferenced, so both lists
    // need an entry before the figures are made.
    if (frames.empty() || beatErrors.empty())
        throw Error("No wall was judged");
    PrintFigures({{"frame_ms_p99", Percentile(frames, 0.99)},
                  {"frame_ms_max", *std::ranges::max_element(frames)},
                  {"beat_error_ms_max", *std::ranges::max_element(beatErrors)},
                  {"judged_share", notes > 0 ? double(beatErrors.size()) / notes : 0},
                  {"score", ScoreManager::instance ? double(ScoreManager::instance->score) : 0}});
    return 0;
}

const Benchmark rhythmBench("rhythm",
                            ": the rhythm wall game's whole piece, played by the drawn performer taking each wall's "
                            "pose through the real detector: the main thread's frames, the largest distance between "
                            "the music as heard and a wall's note when the wall is judged, and the share of the "
                            "sheet's walls judged",
                            Run);

} // namespace
