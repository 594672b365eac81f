#pragma once

#include "SoundPlayer.h"

#include <QAudioDevice>

#include <chrono>
#include <memory>

/// Music played through an audio sink of the system. The sink runs on a thread of its own, so a slow frame never
/// starves it; it reads the samples from memory. Its position is the engine's clock, steered towards the time of
/// what the sink reports as played, which counts the output's latency: a frame's step stays within a millisecond of
/// the frame's time, and a drift of more than a tenth of a second is caught up at once. Where the sink fails it
/// goes on silently on the clock.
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
    };

    class Output;

private:
    /// Starts the sink at the clock's position.
    void StartOutput();
    void Steer() const;

    std::unique_ptr<Output> m_output;
    int m_start = 0; ///< Counts the sink's starts, so that a report of an earlier one is not taken for this.
    mutable qint64 m_steeredInFrame = -1;
};
