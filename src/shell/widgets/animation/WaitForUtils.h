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

/// A share of the way between two keys, within 0..1. Frame times do not add up exactly in float seconds, so a share
/// within a hair of either key is at that key: a track of 0.1 s takes five frames of 20 ms, not six.
inline float KeyProgress(float share)
{
    constexpr float Hair = 1e-5f;
    return share >= 1 - Hair ? 1 : share <= Hair ? 0 : share;
}
