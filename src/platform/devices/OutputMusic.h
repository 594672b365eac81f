#pragma once

#include "SoundPlayer.h"

#include <QAudioDevice>

#include <chrono>
#include <memory>

/// Music played through an audio sink of the system. The sink runs on a thread of its own, so a slow frame never
/// starves it; it reads the samples from memory. Its position is the engine's clock, steered towards the time of
/// what the sink reports as played, which counts the output's latency: a frame's step stays within 2 ms of the
/// frame's time, and only a drift of more than half a second (an output that lost its way) is caught up at once. It
/// waits at its start while the output starts, for two seconds at most. Where the sink fails or sticks it goes on
/// silently on the clock.
class OutputMusic final : public ClockedMusic {
public:
    OutputMusic(std::shared_ptr<const SoundSamples> samples, const QAudioDevice& device);
    ~OutputMusic() override;

    void Play() override;
    void Pause() override;
    void Stop() override;
    void Seek(float seconds) override;
    void SetVolume(float volume) override;
    float Position() const override;

    /// What the sink reported last: when (steady clock), the position then and for which start of it.
    struct Heard {
        std::chrono::steady_clock::time_point at;
        float position = 0;
        int start = 0;
        bool playing = false;
        bool starting = false; ///< The output has not begun to play yet.
    };

    class Output;

    /// How far what is heard lay ahead of the position when it was last steered, in seconds.
    float LastDifference() const { return m_lastDifference; }

private:
    /// Starts the sink at the clock's position.
    void StartOutput();
    void Steer() const;

    std::unique_ptr<Output> m_output;
    int m_start = 0; ///< Counts the sink's starts, so that a report of an earlier one is not taken for this.
    float m_startedFrom = 0;
    mutable qint64 m_steeredInFrame = -1;
    mutable float m_lastDifference = 0;
};
