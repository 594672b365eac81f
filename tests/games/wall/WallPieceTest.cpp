#include "games/kit/SoundClip.h"
#include "platform/devices/SoundDecoding.h"
#include "tests/support/Testing.h"

#include <QFile>

namespace {

/// The build's piece, decoded once for all the tests.
const SoundSamples& Pulse()
{
    static const SoundSamples samples = [] {
        auto decoded = DecodeSound(ReadFile(ExecutablePath("content/wall/Music/Pulse.ogg")));
        return std::holds_alternative<SoundSamples>(decoded) ? std::get<SoundSamples>(decoded) : SoundSamples{};
    }();
    return samples;
}

/// The energy of the low notes (the kick's, below about 150 Hz) of the left channel, in a span of seconds.
double LowEnergy(const SoundSamples& samples, double from, double to)
{
    const auto first = qint64(from * samples.rate), last = std::min(samples.Frames(), qint64(to * samples.rate));
    // A one-pole low-pass, settled over the 50 ms before the span.
    const double alpha = 1 - std::exp(-2 * M_PI * 150 / samples.rate);
    double low = 0, energy = 0;
    for (qint64 i = std::max<qint64>(0, first - samples.rate / 20); i < last; ++i) {
        low += alpha * (samples.data[size_t(i * samples.channels)] - low);
        if (i >= first)
            energy += low * low;
    }
    return energy / double(std::max<qint64>(1, last - first));
}

} // namespace

TEST(WallPiece, PulseIsAMinuteAndAHalfOfStereo)
{
    const SoundSamples& pulse = Pulse();
    ASSERT_GT(pulse.Frames(), 0) << "the build makes content/wall/Music/Pulse.ogg";
    EXPECT_EQ(pulse.channels, 2);
    EXPECT_EQ(pulse.rate, 44100);
    EXPECT_NEAR(pulse.Seconds(), 96, 0.1);
    const auto [low, high] = std::ranges::minmax(pulse.data);
    EXPECT_GT(high, 0.5f) << "loud enough";
    EXPECT_GE(low, -1.0f);
    EXPECT_LE(high, 1.0f) << "and never clipped";
}

TEST(WallPiece, AKickLandsOnEveryBeatAt120BeatsAMinute)
{
    const SoundSamples& pulse = Pulse();
    ASSERT_GT(pulse.Frames(), 0);
    // Each beat: the 40 ms after it hold more of the low notes than the 40 ms before.
    QStringList missed;
    for (int beat = 1; beat < 192; ++beat) {
        const double at = beat * 0.5;
        const double after = LowEnergy(pulse, at, at + 0.04), before = LowEnergy(pulse, at - 0.06, at - 0.02);
        if (!(after > 2 * before))
            missed << QString("%1 s (%2 against %3)").arg(at).arg(after).arg(before);
    }
    EXPECT_TRUE(missed.isEmpty()) << missed.join(", ").toStdString();
}

TEST(WallPiece, TheEffectsAreShortClips)
{
    for (const char* name : {"pass", "good", "miss"}) {
        const std::optional<float> seconds =
            WavSeconds(ReadFile(ExecutablePath(QString("content/wall/Sounds/%1.wav").arg(name))));
        ASSERT_TRUE(seconds) << name;
        EXPECT_GT(*seconds, 0.1f) << name;
        EXPECT_LT(*seconds, 1) << name << ": shorter than the gap between two walls";
    }
}
