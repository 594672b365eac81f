#pragma once

#include <QtGlobal>

#include <random>

/// The games' random source. The engine seeds it from the time of day; a test seeds it with a number, as it steps the
/// clock, so that a run can be played again draw for draw.
class Random {
public:
    static void Seed(quint32 seed) { Engine().seed(seed); }

    /// From min to max, both included.
    static float Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(Engine()); }
    /// From min up to, but not including, max; min when the range is empty.
    static int Range(int min, int max)
    {
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(Engine());
    }

private:
    static std::mt19937& Engine()
    {
        static std::mt19937 engine{std::random_device{}()};
        return engine;
    }
};
