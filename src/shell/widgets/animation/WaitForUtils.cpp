/*
 * Builds a new real-time wait on each call, but keeps game-time waits in a map by length and
 * reuses them.
 */
#include "WaitForUtils.h"

const Routine::Wait WaitForUtils::WaitFrame = EndOfFrame();
std::map<float, Routine::Wait> WaitForUtils::times;

Routine::Wait WaitForUtils::WaitForSecondsRealtime(float seconds)
{
    return RealSeconds(seconds);
}

const Routine::Wait& WaitForUtils::WaitForSecond(float seconds)
{
    const auto found = times.find(seconds);
    if (found != times.end())
        return found->second;
    // References into a std::map stay valid as it grows.
    return times.emplace(seconds, Seconds(seconds)).first->second;
}
