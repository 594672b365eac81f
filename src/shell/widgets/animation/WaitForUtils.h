#pragma once

#include "platform/engine/Routine.h"

#include <map>

/// The waits that the keyframe animations yield on.
struct WaitForUtils {
    /// Ends at the end of the frame, after the late updates. One object for all, so a running track allocates nothing
    /// per frame.
    static const Routine::Wait WaitFrame;
    /// Game-time waits by their length, made at first use.
    static std::map<float, Routine::Wait> times;

    /// A new wait of real time, which a stalled frame counts in full.
    static Routine::Wait WaitForSecondsRealtime(float seconds);
    /// The shared game-time wait of that length.
    static const Routine::Wait& WaitForSecond(float seconds);
};
