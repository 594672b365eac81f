/*
 * Turns 1024 heard samples into 512 magnitudes and then eight bands, once a frame.
 * AudioPeer::Update fetches the samples, Compute windows and transforms them, and FrequencyBands
 * folds the result, which is then published in the static freqBand.
 */
#include "AudioPeer.h"

#include <kissfft/kiss_fftr.h>

#include <cmath>
#include <numbers>

namespace WallComing {

struct Spectrum::Transform {
    Transform()
        : config(kiss_fftr_alloc(Window, 0, nullptr, nullptr))
    {
        for (int i = 0; i < Window; ++i) {
            const double phase = 2 * std::numbers::pi * i / (Window - 1);
            // The Blackman window fades both ends towards zero, which reduces the leakage of a
            // tone into distant bins.
            window[size_t(i)] = float(0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase));
            sum += window[size_t(i)];
        }
    }
    ~Transform() { kiss_fftr_free(config); }

    kiss_fftr_cfg config;
    std::array<float, Window> window{};
    float sum = 0;
    std::array<kiss_fft_cpx, Window / 2 + 1> bins{};
};

Spectrum::Spectrum()
    : m_transform(std::make_unique<Transform>())
{
}

Spectrum::~Spectrum() = default;

void Spectrum::Compute(std::span<const float, Window> samples, std::span<float, Values> out)
{
    Transform& transform = *m_transform;
    for (size_t i = 0; i < samples.size(); ++i)
        m_windowed[i] = samples[i] * transform.window[i];
    kiss_fftr(transform.config, m_windowed.data(), transform.bins.data());
    // A sine's energy falls half in its bin and half in the mirrored one; the window takes away what it sums to.
    const float scale = 2 / transform.sum;
    // The transform gives 513 bins and out holds 512, so the last one, at half the sample rate, is
    // dropped.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = std::hypot(transform.bins[i].r, transform.bins[i].i) * scale;
}

std::array<float, Spectrum::Bands> Spectrum::FrequencyBands(std::span<const float, Values> values)
{
    std::array<float, Bands> bands{};
    int count = 0;
    for (int band = 0; band < Bands; ++band) {
        float sum = 0;
        // count runs on across the bands: band 0 is (v0*1 + v1*2) / 2, and band 1 adds up values 2
        // to 5 and divides by 6.
        for (int i = 0; i < (2 << band); ++i, ++count)
            sum += values[size_t(count)] * float(count + 1);
        bands[size_t(band)] = sum / float(count);
    }
    return bands;
}

void AudioPeer::Update()
{
    // Without music the bands keep their last values.
    if (!_audioSource || !_audioSource->music)
        return;
    _audioSource->music->HeardSamples(0, m_heard);
    m_spectrum.Compute(m_heard, _samples);
    _freqBand = Spectrum::FrequencyBands(_samples);
    freqBand = _freqBand;
}

} // namespace WallComing
