/*
 * Runs two independent timers from one tempo, for beats and for eighths, and publishes flags and
 * running counts in static members.
 */
#include "BpeerM.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"

namespace WallComing {

void BpeerM::Awake()
{
    if (instance && instance != this) {
        Destroy(item());
        return;
    }
    instance = this;
    DontDestroyOnLoad(item());
}

void BpeerM::Update()
{
    _beatFull = false;
    _beatD8 = false;
    // A tempo of 0 or less has no beat.
    if (_bpm <= 0)
        return;
    _beatInterval = 60 / _bpm;
    _beatTimer += Time::Delta();
    if (_beatTimer >= _beatInterval) {
        // Subtracting the interval keeps the overshoot, so the beat does not drift: at 120 BPM a
        // timer of 0.52 seconds leaves 0.02 towards the next beat.
        _beatTimer -= _beatInterval;
        _beatFull = true;
        ++_beatCountFull;
        Log::Info("FULL");
    }
    _beatIntervalD8 = _beatInterval / 8;
    _beatTimerD8 += Time::Delta();
    if (_beatTimerD8 >= _beatIntervalD8) {
        _beatTimerD8 -= _beatIntervalD8;
        _beatD8 = true;
        ++_beatCountD8;
        Log::Info("D8");
    }
}

} // namespace WallComing
