#pragma once

#include <chrono>
#include <cmath>

using Duration = std::chrono::nanoseconds;

/// Whole microseconds, so that 0.1f is reached by five frames of 20 ms and not by six.
inline Duration FromSeconds(float seconds)
{
    return std::chrono::microseconds(std::llround(double(seconds) * 1e6));
}

inline float ToSeconds(Duration duration)
{
    return float(std::chrono::duration<double>(duration).count());
}

/// Where the frame loop takes its time from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Duration Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    Duration Now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

class ManualClock final : public Clock {
public:
    Duration Now() const override { return m_now; }
    void Advance(Duration duration) { m_now += duration; }

private:
    Duration m_now{};
};
