/*
 * Checks music playback that follows a clock instead of a sound device, and the decoding of sound
 * files. The playback test moves a manual clock through a frame loop and reads back the samples
 * just before the current position. Its samples carry their own frame numbers, so the expected
 * values show directly which frames were heard. Decoding yields either samples or an error text,
 * and both outcomes are checked.
 */
#include "platform/devices/SoundDecoding.h"
#include "platform/devices/SoundPlayer.h"
#include "platform/engine/FrameLoop.h"
#include "tests/support/Testing.h"

using namespace std::chrono_literals;

namespace {

/// Music that nobody hears, on a clock that the test moves.
class SilentMusic : public testing::Test {
protected:
    // The clock moves 20 ms before each loop step, so the loop sees the new time; 25 steps make
    // half a second.
    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(20ms);
            loop.Step();
        }
    }

    ManualClock clock;
    // Declared after the clock it refers to, so it is built later and destroyed earlier.
    FrameLoop loop{clock};
};

/// Stereo samples whose left channel counts the frames and whose right one is their negative, at 1000 a second.
std::shared_ptr<const SoundSamples> Counting(int frames)
{
    // Frames are interleaved: frame 3 adds 3 and then -3.
    auto samples = std::make_shared<SoundSamples>();
    samples->rate = 1000;
    for (int i = 0; i < frames; ++i)
        samples->data.insert(samples->data.end(), {float(i), -float(i)});
    return samples;
}

} // namespace

TEST_F(SilentMusic, TheHeardSamplesEndAtThePosition)
{
    ClockedMusic music(Counting(2000));
    EXPECT_FLOAT_EQ(music.Length(), 2);
    // Filled with 7 so that elements left unwritten would show up among the expected zeros.
    std::vector<float> heard(4, 7);
    music.HeardSamples(0, heard);
    EXPECT_THAT(heard, testing::ElementsAre(0, 0, 0, 0)) << "nothing heard before the start";

    music.Play();
    Step(25); // 0.5 s: frames 0 to 499 heard
    music.HeardSamples(0, heard);
    EXPECT_THAT(heard, testing::ElementsAre(496, 497, 498, 499));
    music.HeardSamples(1, heard);
    EXPECT_THAT(heard, testing::ElementsAre(-496, -497, -498, -499));

    // At 1000 frames a second this is 2 frames in: the four samples ending there are two zeros
    // from before the start, then frames 0 and 1.
    music.Seek(0.002f);
    music.HeardSamples(0, heard);
    EXPECT_THAT(heard, testing::ElementsAre(0, 0, 0, 1)) << "zeros before the start";
    music.HeardSamples(2, heard);
    EXPECT_THAT(heard, testing::ElementsAre(0, 0, 0, 0)) << "a channel that is not there is silent";

    // Beyond the length of 2 s, the position counts as the end, so the last four of the 2000
    // frames are the ones heard.
    music.Seek(5);
    EXPECT_TRUE(music.HasEnded());
    EXPECT_FALSE(music.IsPlaying());
    music.HeardSamples(0, heard);
    EXPECT_THAT(heard, testing::ElementsAre(1996, 1997, 1998, 1999));
    music.Play();
    EXPECT_EQ(music.Position(), 0) << "played again after its end, from the start";
}

TEST(SoundDecoding, AFileDecodesToItsSamplesOrTellsWhyNot)
{
    std::vector<float> stereo;
    for (int i = 0; i < 800; ++i)
        stereo.insert(stereo.end(), {0.5f, -0.25f});
    const auto decoded = DecodeSound(WavFile(stereo, 8000, 2));
    // The error text is fetched only when the assertion fails, which is when the variant holds it.
    ASSERT_TRUE(std::holds_alternative<SoundSamples>(decoded)) << std::get<QString>(decoded).toStdString();
    const SoundSamples& samples = std::get<SoundSamples>(decoded);
    EXPECT_EQ(samples.rate, 8000);
    EXPECT_EQ(samples.channels, 2);
    EXPECT_EQ(samples.Frames(), 800);
    EXPECT_FLOAT_EQ(samples.Seconds(), 0.1f);
    EXPECT_NEAR(samples.data[0], 0.5f, 1e-4);
    EXPECT_NEAR(samples.data[1], -0.25f, 1e-4);

    // The last case is a WAV file without any samples, which counts as a failure too.
    for (const QByteArray& bad : {QByteArray(), QByteArray("not a sound at all"), WavFile({}, 8000)}) {
        const auto failed = DecodeSound(bad);
        ASSERT_TRUE(std::holds_alternative<QString>(failed));
        EXPECT_FALSE(std::get<QString>(failed).isEmpty());
    }
}
