#pragma once

#include "MusicManager.h"
#include "platform/engine/Behaviour.h"

#include <array>
#include <memory>

namespace WallComing {

/// The spectrum of what is heard of a source, 512 values from 0 to half the sample rate, and eight bands of it.
class Spectrum {
public:
    static constexpr int Values = 512;
    /// The samples that each spectrum is made of: twice its values.
    static constexpr int Window = 2 * Values;
    static constexpr int Bands = 8;

    Spectrum();
    ~Spectrum();
    Q_DISABLE_COPY_MOVE(Spectrum)

    /// The magnitudes of Window samples under a Blackman window; a sine of amplitude a gives about a at its
    /// frequency.
    void Compute(std::span<const float, Window> samples, std::span<float, Values> out);
    /// Band i takes the next 2^(i+1) values (510 in all) and sums each times its index from 1, over the count of
    /// values taken so far.
    static std::array<float, Bands> FrequencyBands(std::span<const float, Values> values);

private:
    struct Transform;
    std::unique_ptr<Transform> m_transform;
    std::array<float, Window> m_windowed{};
};

/// Analyses the music that the player hears, every frame, into the bands that the spectrum bars show.
class AudioPeer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The source analysed; the music manager gives it its music source.
    static inline const MusicManager::AudioSource* _audioSource = nullptr;
    /// Shared with the bars, and kept from one scene to the next.
    static inline std::array<float, Spectrum::Bands> freqBand{};

    using Behaviour::Behaviour;

    const std::array<float, Spectrum::Values>& Samples() const { return _samples; }

protected:
    void Update() override;

private:
    Spectrum m_spectrum;
    std::array<float, Spectrum::Window> m_heard{};
    std::array<float, Spectrum::Values> _samples{};
    std::array<float, Spectrum::Bands> _freqBand{};
};

} // namespace WallComing
