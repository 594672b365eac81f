/*
 * Advances a clock once a frame while timeState is set, then copies its time to the text and
 * slider and works out the progress for the exit analytics. Two of the three modes read the
 * music's position instead of adding up frame times, so they cannot drift from the music. The
 * count-down also reports the end of the piece to SheetMusicManager.
 */
#include "Timing.h"

#include "MusicManager.h"
#include "SheetMusicManager.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "ui/text/Format.h"

namespace WallComing {

namespace {

float MusicPosition()
{
    return MusicManager::instance ? MusicManager::instance->GetMusicTime() : 0;
}

} // namespace

void Timing::Start()
{
    ins = this;
    Init();
}

void Timing::Init()
{
    time = 0;
    gameTime = 0;
    GameBPM::SetExitGame();
}

void Timing::TimeStart(TimingMode mode)
{
    timingMode = mode;
    timeState = true;
    setSliderMaximum(time);
}

void Timing::TimePause()
{
    timeState = false;
}

void Timing::TimeStop()
{
    timeState = false;
}

void Timing::TimeRestart()
{
    Log::Info("重置時間");
    time = 0;
    timeState = true;
}

void Timing::BMPExitGame(bool)
{
    GameBPM::ExitGame();
}

void Timing::Update()
{
    if (!timeState)
        return;
    switch (timingMode) {
    case TimingMode::Countup: time += Time::Delta(); break;
    case TimingMode::Countdown: {
        MusicManager* const music = MusicManager::instance;
        // A 90 second clip at position 89.7 leaves 0.3, which is under EndMargin, so the game
        // ends.
        time = (music ? music->GetMusicTotalLength() : 0) - MusicPosition();
        // Within the margin, or past the end after a slow frame: the game ends once, and this clock stops.
        if (time < EndMargin || (music && music->MusicHasEnded())) {
            // Cleared before the call, so that a handler which starts the clock again is not
            // overruled afterwards.
            timeState = false;
            if (SheetMusicManager::instance)
                SheetMusicManager::instance->SheetMusicOver();
        }
        break;
    }
    case TimingMode::CountupToAudioTime: time = MusicPosition(); break;
    }
    if (!timeUI)
        return;
    setTimeText(Format::MinutesClock(time));
    if (!slider)
        return;
    setSliderValue(time);
    gameTime += Time::Delta();
    const bool atTheEnd = time <= 0.5f || sliderMaximum() <= 0;
    // Played time is measured against the slider's maximum: 45 of 180 seconds give 25, written as
    // "25.00%". The test for a maximum of 0 also prevents a division by zero.
    exitGameProgress = atTheEnd ? 100 : std::min(100.0f, gameTime / sliderMaximum() * 100);
    GameBPM::exitGameTime = std::floor(gameTime);
    GameBPM::exitGameProgress = QString::number(exitGameProgress, 'f', 2) + '%';
}

} // namespace WallComing
