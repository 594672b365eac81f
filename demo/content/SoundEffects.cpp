/*
 * Synthesizes short sound effects and writes them as WAV files, 16-bit mono. Each sound has a
 * builder that gets an empty buffer; Add and AddNoise mix their voices into it and lengthen it as
 * needed, so voices may overlap and come in any order. Write then scales down what is too loud and
 * puts the header in front. The noise has a fixed seed, so it is the same on each run. Files of
 * the same name are overwritten.
 */
#include "SoundEffects.h"

#include "platform/engine/Log.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Tau = 2 * std::numbers::pi;

using Samples = std::vector<float>;

/// A tone whose pitch glides from one frequency to another, with a quick attack and an exponential decay.
struct Tone {
    double start = 0; ///< Seconds into the clip.
    double seconds = 0.2;
    double from = 440;
    double to = 440;
    double decay = 6; ///< Per second; 0 holds the level.
    double level = 0.5;
    enum Wave { Sine, Square, Saw, Bell } wave = Sine;
};

double Wave(Tone::Wave wave, double phase)
{
    // The position within the current cycle, from 0 up to 1: a phase of 3 pi gives 0.5.
    const double cycle = phase / Tau - std::floor(phase / Tau);
    switch (wave) {
    case Tone::Square: return (cycle < 0.5 ? 1 : -1) * 0.6;
    case Tone::Saw: return (2 * cycle - 1) * 0.7;
    case Tone::Bell: return 0.7 * std::sin(phase) + 0.2 * std::sin(2.76 * phase) + 0.1 * std::sin(5.4 * phase);
    case Tone::Sine: break;
    }
    return std::sin(phase);
}

void Add(Samples& out, const Tone& tone)
{
    const auto first = size_t(tone.start * Rate);
    const auto count = size_t(tone.seconds * Rate);
    // Only ever grows the buffer, filling with silence, so a short voice added late does not cut
    // off a longer one.
    out.resize(std::max(out.size(), first + count), 0.f);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / Rate;
        const double share = double(i) / count;
        // The phase is summed up sample by sample because the pitch moves. Multiplying the current
        // frequency by the time instead would overshoot: a one-second glide from 160 to 60 Hz
        // would end up sounding at 40 Hz.
        phase += Tau * (tone.from + (tone.to - tone.from) * share) / Rate;
        const double attack = std::min(1.0, t / 0.005);
        // The 5 ms rise and this 10 ms fall bring both ends to about zero; a sudden step there
        // would be heard as a click.
        const double release = std::min(1.0, (tone.seconds - t) / 0.01);
        // With a decay of 8, about 0.14 of the level is left after a quarter of a second.
        const double envelope = attack * release * std::exp(-tone.decay * t);
        out[first + i] += float(tone.level * envelope * Wave(tone.wave, phase));
    }
}

/// Noise through a low-pass filter whose corner glides, for whooshes and fizzles.
void AddNoise(Samples& out, double start, double seconds, double fromHz, double toHz, double level,
              const std::function<double(double)>& shape)
{
    // Seeded anew in each call, so two noises in one sound follow the same random sequence.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> white(-1, 1);
    const auto first = size_t(start * Rate);
    const auto count = size_t(seconds * Rate);
    out.resize(std::max(out.size(), first + count), 0.f);
    double low = 0;
    for (size_t i = 0; i < count; ++i) {
        const double share = double(i) / count;
        const double corner = fromHz + (toHz - fromHz) * share;
        // The share of the way to the new random value that the filter goes per sample: about 0.35
        // for a corner of 1500 Hz. A lower corner gives a smaller share and a duller sound.
        const double alpha = 1 - std::exp(-Tau * corner / Rate);
        low += alpha * (white(random) - low);
        // `shape` gets the position in the noise from 0 to 1, not seconds, so the same curve fits
        // any length.
        out[first + i] += float(level * shape(share) * low);
    }
}

void Write(const QString& path, Samples samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Loud sounds are only turned down, never quiet ones up, so the levels chosen in the builders
    // still count: a peak of 1.8 gives a gain of 0.5, a peak of 0.4 leaves 1. An empty or silent
    // buffer also gets 1, without a division by 0.
    const float gain = peak > 0.9f ? 0.9f / peak : 1.f;

    QByteArray data;
    data.reserve(qsizetype(samples.size() * 2));
    for (float sample : samples) {
        const auto value = qint16(std::lround(std::clamp(sample * gain, -1.f, 1.f) * 32767));
        char bytes[2];
        // WAV numbers are little-endian whatever the machine's own order.
        qToLittleEndian(value, bytes);
        data.append(bytes, 2);
    }
    QByteArray file;
    const auto word = [&](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    const auto half = [&](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        file.append(bytes, 2);
    };
    file += "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make the 36.
    word(quint32(36 + data.size()));
    file += "WAVEfmt ";
    word(16);
    half(1); // PCM
    half(1); // mono
    word(Rate);
    // Bytes per second, then bytes per sample and bits per sample. These must agree with the two
    // bytes appended for each sample above.
    word(Rate * 2);
    half(2);
    half(16);
    file += "data";
    word(quint32(data.size()));
    file += data;

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        throw Error("Cannot write " + path);
}

// Equal temperament: 12 gives 880 Hz, and 3 gives about 523 Hz. Negative counts go below A4.
double Note(int semitonesFromA4)
{
    return 440 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void WriteAll(const QString& folder, const std::vector<std::pair<QString, std::function<void(Samples&)>>>& sounds)
{
    // If the folder cannot be made, that shows as the Error from Write.
    QDir().mkpath(folder);
    for (const auto& [name, build] : sounds) {
        Samples samples;
        build(samples);
        Write(QDir(folder).filePath(name + ".wav"), std::move(samples));
    }
}

} // namespace

void MakeWallSounds(const QString& folder)
{
    WriteAll(
        folder,
        {
            // Through the wall cleanly: a bright rising pair of bells.
            {"pass",
             [](Samples& s) {
                 Add(s, {.seconds = 0.25,
                         .from = Note(15),
                         .to = Note(15),
                         .decay = 9,
                         .level = 0.45,
                         .wave = Tone::Bell});
                 // Starts while the first bell, about 1047 Hz, still rings, and lies a fifth above
                 // it at about 1568 Hz. The clip lasts 0.47 s.
                 Add(s, {.start = 0.07,
                         .seconds = 0.4,
                         .from = Note(22),
                         .to = Note(22),
                         .decay = 6,
                         .level = 0.45,
                         .wave = Tone::Bell});
             }},
            // Through, but brushing it: one softer bell.
            {"good",
             [](Samples& s) {
                 Add(s,
                     {.seconds = 0.35, .from = Note(10), .to = Note(10), .decay = 8, .level = 0.4, .wave = Tone::Bell});
             }},
            // Into the wall: a dull thud and a falling buzz.
            {"miss",
             [](Samples& s) {
                 // All three layers start at 0 and sound as one impact; the noise is gone after 80
                 // ms.
                 Add(s, {.seconds = 0.18, .from = 160, .to = 60, .decay = 12, .level = 0.8});
                 Add(s, {.seconds = 0.35, .from = 220, .to = 150, .decay = 6, .level = 0.25, .wave = Tone::Saw});
                 AddNoise(s, 0, 0.08, 1500, 400, 0.5, [](double t) { return 1 - t; });
             }},
        });
}

void MakeGameSounds(const QString& folder)
{
    QDir().mkpath(folder);
    // Builds and writes at once, so an Error on one sound leaves those before it in place.
    const auto make = [&](const QString& name, auto&& build) {
        Samples samples;
        build(samples);
        Write(QDir(folder).filePath(name + ".wav"), std::move(samples));
    };

    make("countdown-321", [](Samples& s) {
        for (int beat = 0; beat < 3; ++beat)
            Add(s, {.start = beat * 1.0, .seconds = 0.25, .from = 880, .to = 880, .decay = 8, .wave = Tone::Bell});
        // The beats fall at exactly 0, 1 and 2 s and this higher, longer one at 3 s, so a count on
        // screen must start together with the clip.
        Add(s, {.start = 3, .seconds = 0.7, .from = 1320, .to = 1320, .decay = 3, .wave = Tone::Bell});
    });
    make("time-warning", [](Samples& s) {
        Add(s, {.seconds = 0.09, .from = 1600, .to = 1500, .decay = 25, .level = 0.6, .wave = Tone::Square});
    });
    make("torch-light", [](Samples& s) {
        // The loudness swells from nothing to the middle and back. Filtered noise stays within -1
        // to 1, and lower corners make it weaker still, hence a level above 1.
        AddNoise(s, 0, 0.55, 300, 4000, 1.2, [](double t) { return std::sin(std::numbers::pi * t); });
        Add(s, {.start = 0.15, .seconds = 0.4, .from = 300, .to = 700, .decay = 4, .level = 0.2});
    });
    make("torch-miss", [](Samples& s) {
        // Fades out while flickering: 90 radians over the clip make about 14 swings, and the
        // second factor stays between 0.2 and 1, so it never flips the sign.
        AddNoise(s, 0, 0.6, 5000, 800, 0.8, [](double t) { return (1 - t) * (0.6 + 0.4 * std::sin(90 * t)); });
        Add(s, {.seconds = 0.5, .from = 500, .to = 180, .decay = 4, .level = 0.25, .wave = Tone::Saw});
    });
    make("level-up", [](Samples& s) {
        const int notes[] = {3, 7, 10, 15}; // C, E, G, C above A4
        // Notes start every 0.09 s but last 0.16 s, so each runs into the next; the last is held.
        for (int i = 0; i < 4; ++i)
            Add(s, {.start = i * 0.09,
                    .seconds = i == 3 ? 0.5 : 0.16,
                    .from = Note(notes[i]),
                    .to = Note(notes[i]),
                    .decay = i == 3 ? 4.0 : 10.0,
                    .level = 0.45,
                    .wave = Tone::Square});
    });
    make("right", [](Samples& s) {
        Add(s, {.seconds = 0.3, .from = Note(19), .to = Note(19), .decay = 9, .wave = Tone::Bell});
        Add(s, {.start = 0.08, .seconds = 0.45, .from = Note(24), .to = Note(24), .decay = 6, .wave = Tone::Bell});
    });
    make("wrong", [](Samples& s) {
        Add(s, {.seconds = 0.16, .from = 233, .to = 233, .decay = 2, .level = 0.4, .wave = Tone::Square});
        // Starts 10 ms after the first buzz ends, so the two are heard apart.
        Add(s, {.start = 0.17, .seconds = 0.3, .from = 185, .to = 175, .decay = 3, .level = 0.4, .wave = Tone::Square});
    });
    make("mole-start", [](Samples& s) {
        const int notes[] = {-2, 3, 7, 10, 7, 10};
        // Start times paired by index with the notes above; both arrays and the loop's count must
        // change together. The longer step after the fourth note sets off the last two.
        const double at[] = {0, 0.14, 0.28, 0.42, 0.62, 0.76};
        for (int i = 0; i < 6; ++i)
            Add(s, {.start = at[i],
                    .seconds = i == 5 ? 0.7 : 0.18,
                    .from = Note(notes[i]),
                    .to = Note(notes[i]),
                    .decay = i == 5 ? 2.5 : 5.0,
                    .level = 0.4,
                    .wave = Tone::Square});
        // Runs exactly under the last note, an octave below it, so its start and length must
        // follow that note's.
        Add(s, {.start = 0.76,
                .seconds = 0.7,
                .from = Note(-2),
                .to = Note(-2),
                .decay = 2.5,
                .level = 0.3,
                .wave = Tone::Saw});
    });
    make("mole-pop", [](Samples& s) { Add(s, {.seconds = 0.12, .from = 220, .to = 950, .decay = 12, .level = 0.7}); });
    make("mole-warning", [](Samples& s) {
        for (int i = 0; i < 3; ++i) {
            // Each round is a high and a low beep of 0.1 s with 10 ms of silence after each; three
            // rounds take 0.65 s.
            Add(s, {.start = i * 0.22,
                    .seconds = 0.1,
                    .from = 988,
                    .to = 988,
                    .decay = 3,
                    .level = 0.4,
                    .wave = Tone::Square});
            Add(s, {.start = i * 0.22 + 0.11,
                    .seconds = 0.1,
                    .from = 740,
                    .to = 740,
                    .decay = 3,
                    .level = 0.4,
                    .wave = Tone::Square});
        }
    });
    make("mole-hit", [](Samples& s) {
        Add(s, {.seconds = 0.2, .from = 620, .to = 140, .decay = 14, .level = 0.9});
        // A burst of 40 ms gives the knock at the start of the falling tone.
        AddNoise(s, 0, 0.04, 3000, 1000, 0.8, [](double t) { return 1 - t; });
    });
    make("mole-hurt", [](Samples& s) {
        Add(s, {.seconds = 0.45, .from = 330, .to = 110, .decay = 4, .level = 0.5, .wave = Tone::Saw});
        AddNoise(s, 0, 0.1, 2000, 600, 0.5, [](double t) { return 1 - t; });
    });
    make("heart", [](Samples& s) {
        const int notes[] = {15, 19, 22, 27};
        // The bells start 0.06 s apart and last 0.35 s, so all four ring together for a while; if
        // their sum passes 0.9, Write turns the whole clip down.
        for (int i = 0; i < 4; ++i)
            Add(s, {.start = i * 0.06,
                    .seconds = 0.35,
                    .from = Note(notes[i]),
                    .to = Note(notes[i]),
                    .decay = 8,
                    .level = 0.35,
                    .wave = Tone::Bell});
    });
}
