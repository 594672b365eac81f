/*
 * Follows sound to picture in the wall game: samples become a spectrum, the spectrum becomes eight
 * bands, and a bar shows one band. The beat clock and the sheet authoring tool are tested beside
 * that path. The bands are static state in AudioPeer, which the bar test writes directly, so it
 * needs no music. Scene tests advance in frames of 0.02 s, so levels and beat counts can be worked
 * out by hand.
 */
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/wall/music/AudioPeer.h"
#include "games/wall/music/AudioShowToObjcet.h"
#include "games/wall/music/BpeerM.h"
#include "games/wall/music/InstantiateSheetMusicJson.h"
#include "games/wall/music/MusicManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedGames.h"

#include <QTemporaryDir>

#include <numbers>

using namespace WallComing;

namespace {

/// A sine of that amplitude at the centre of one of the spectrum's bins, at 48000 samples a second.
std::vector<float> Tone(int bin, float amplitude, int count)
{
    std::vector<float> samples(static_cast<size_t>(count));
    // The phase advances by bin / Window of a turn per sample, so one window holds exactly that
    // many whole periods and the tone does not fall between two bins.
    for (int i = 0; i < count; ++i)
        samples[size_t(i)] = amplitude * float(std::sin(2 * std::numbers::pi * bin * i / Spectrum::Window));
    return samples;
}

// Clears the bands before and after each test: they are static, so one test's levels would
// otherwise carry over into the next.
class WallSpectrum : public SteppedGames {
protected:
    WallSpectrum()
    {
        Devices::Install<SoundPlayer>([] { return std::make_unique<SimulatedSoundPlayer>(); });
        AudioPeer::freqBand = {};
    }
    ~WallSpectrum() override { AudioPeer::freqBand = {}; }

    static QQuickItem* Root() { return SceneManager::Instance().ActiveRoot(); }
};

} // namespace

TEST(WallSpectrumBands, EachBandWeighsItsValuesByTheirPlace)
{
    // Band i sums (k + 1) over its values k, from 2^(i+1) - 2 up to 2^(i+2) - 2, over the 2^(i+2) - 2 values taken.
    std::array<float, Spectrum::Values> ones;
    ones.fill(1);
    // Band 0 takes k = 0 and 1: (1 + 2) / 2 = 1.5. Band 1 takes k = 2 to 5: (3 + 4 + 5 + 6) / 6 =
    // 3. The divisor counts the values from the start of the spectrum to the band's end, not just
    // the band's own.
    EXPECT_THAT(Spectrum::FrequencyBands(ones), testing::ElementsAre(1.5f, 3, 6, 12, 24, 48, 96, 192));
    std::array<float, Spectrum::Values> lastTwo{};
    // Band 7 stops before k = 2^9 - 2 = 510, so these two lie past the last band.
    lastTwo[510] = lastTwo[511] = 1;
    EXPECT_THAT(Spectrum::FrequencyBands(lastTwo), testing::Each(0.0f)) << "the last two values count for none";
}

TEST(WallSpectrumBands, ASineShowsAtItsFrequencyAtItsAmplitude)
{
    Spectrum spectrum;
    std::array<float, Spectrum::Values> out{};
    const std::vector<float> tone = Tone(64, 0.5f, Spectrum::Window);
    spectrum.Compute(std::span<const float, Spectrum::Window>(tone.data(), Spectrum::Window), out);
    EXPECT_NEAR(out[64], 0.5f, 0.01f);
    EXPECT_LT(out[60], 0.001f) << "the Blackman window keeps it within three bins";
    EXPECT_LT(out[68], 0.001f);
    EXPECT_LT(out[200], 0.001f);

    const std::array<float, Spectrum::Window> silence{};
    // The same spectrum and output array are used again, so anything left over from the tone would
    // show up here.
    spectrum.Compute(silence, out);
    EXPECT_THAT(out, testing::Each(0.0f));
}

TEST_F(WallSpectrum, TheBandsFollowTheMusicAsItIsHeard)
{
    auto music = std::make_shared<SoundSamples>();
    music->channels = 1;
    music->data = Tone(40, 0.8f, 48000 * 2); // bin 40 lies in band 4 (values 30 to 61)
    MusicManager& manager = *AddComponent<MusicManager>(NewObject("Music", Root()));
    AddComponent<AudioPeer>(NewObject("Peer", Root()));
    manager.AddAudioClip(AudioClip::Music("Tone", music), AudioType::MusicAudio);
    Frames(5);
    EXPECT_THAT(AudioPeer::freqBand, testing::Each(0.0f)) << "nothing heard before it plays";

    manager.Play(AudioType::MusicAudio);
    Frames(10);
    const auto bands = AudioPeer::freqBand;
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 4);
    // Bin 40 alone contributes about 0.8 * 41 / 62 = 0.53, so the limit leaves ample room for
    // where in the tone the window falls.
    EXPECT_GT(bands[4], 0.1f);
    EXPECT_LT(bands[0], 0.01f);

    manager.Stop(AudioType::MusicAudio);
    Frames(2);
    EXPECT_THAT(AudioPeer::freqBand, testing::Each(0.0f)) << "stopped at its start, nothing is heard";
}

TEST_F(WallSpectrum, ABarJumpsToItsBandAndSinksBack)
{
    QQuickItem* const object = NewObject("Bar", Root());
    // Put together by hand instead of with AddComponent, so that the band index and the multiple
    // are set before Wake runs.
    auto* const bar = new AudioShowToObjcet;
    bar->audioSampleIndex = 2;
    bar->multiple = 2;
    bar->setParent(object);
    bar->Wake();
    AudioPeer::freqBand[2] = 0.8f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->volume(), 0.8f);
    EXPECT_FLOAT_EQ(bar->yScale(), 4);
    EXPECT_FLOAT_EQ(bar->emission(), 1.6f);
    AudioPeer::freqBand[2] = 0.5f;
    Frames(5); // 0.1 s at 2 a second
    // The drop is limited by speed: 0.8 - 2 * 0.1 = 0.6, still above the band's 0.5. The rise to
    // 0.8 took a single frame.
    EXPECT_NEAR(bar->volume(), 0.6f, 1e-5);
    AudioPeer::freqBand[2] = 0;
    // 0.6 s would allow a fall of 1.2, more than what is left, so the exact zeros below also show
    // that the bar stops at its band and does not go negative.
    Frames(30);
    EXPECT_EQ(bar->volume(), 0);
    EXPECT_EQ(bar->yScale(), 0);
}

TEST_F(WallSpectrum, TheBeatClockIsOneForTheRunAndFlagsEachBeatForAFrame)
{
    QQuickItem* const first = NewObject("Beat", Root());
    auto* const clock = new BpeerM;
    clock->_bpm = 120;
    clock->setParent(first);
    clock->Wake();
    EXPECT_EQ(BpeerM::instance, clock);
    // A QPointer turns null when its item is deleted, which is how the removal is seen below.
    QPointer<QQuickItem> second = NewObject("Beat2", Root());
    AddComponent<BpeerM>(second.data());
    Frames(1);
    EXPECT_FALSE(second) << "a second one removes its own object";
    EXPECT_EQ(BpeerM::instance, clock);

    // The counters are static and have already run for a frame, so the test compares differences,
    // not totals.
    const int full = BpeerM::_beatCountFull, eighths = BpeerM::_beatCountD8;
    int flaggedFrames = 0;
    for (int frame = 0; frame < 50; ++frame) { // 1 s, plus the frame above
        Frames(1);
        flaggedFrames += BpeerM::_beatFull;
    }
    // At 120 beats a minute a beat lasts 0.5 s, so 1 s holds 2. The finer counter takes 8 steps a
    // beat, one every 0.0625 s, which makes 16.
    EXPECT_EQ(BpeerM::_beatCountFull - full, 2);
    EXPECT_EQ(flaggedFrames, 2);
    EXPECT_EQ(BpeerM::_beatCountD8 - eighths, 16);

    LoadSceneWith("");
    Frames(1);
    EXPECT_EQ(BpeerM::instance, clock) << "it outlives the scene";
    // Loading a scene does not remove the clock, so the test has to destroy its object itself.
    Destroy(clock->item());
    Frames(1);
}

TEST_F(WallSpectrum, TheAuthoringToolWritesAndReadsASheet)
{
    const QTemporaryDir folder;
    InstantiateSheetMusicJson& tool = *AddComponent<InstantiateSheetMusicJson>(NewObject("Tool", Root()));
    EXPECT_EQ(tool.editData.LPB, 4);
    tool.editData.name = "Draft";
    tool.editData.notes.append(Note{});
    tool.Reset();
    EXPECT_EQ(tool.editData.BPM, 126);
    EXPECT_EQ(tool.editData.LPB, 4);
    EXPECT_TRUE(tool.editData.notes.isEmpty());
    tool.editData.notes.append(Note{});
    tool.editData.notes[0].num = 12;

    const QString path = folder.filePath("Draft.json");
    EXPECT_TRUE(tool.SaveJson(path));
    EXPECT_EQ(ReadFile(path), WriteEditData(tool.editData));
    // The folder "none" does not exist; saving reports failure and does not create it.
    EXPECT_FALSE(tool.SaveJson(folder.filePath("none/Draft.json")));

    // Emptied first, so that the note read back can only come from the file.
    tool.Reset();
    EXPECT_TRUE(tool.LoadJson(path));
    EXPECT_EQ(tool.editData.name, "Draft");
    EXPECT_EQ(tool.editData.notes.value(0).num, 12);
    WriteFile(folder.filePath("Broken.json"), "{");
    EXPECT_FALSE(tool.LoadJson(folder.filePath("Broken.json")));
    EXPECT_FALSE(tool.LoadJson(folder.filePath("Missing.json")));
    // value(0) gives a default note when the list is empty, so a sheet that was wrongly cleared
    // fails this check without an out-of-range access.
    EXPECT_EQ(tool.editData.notes.value(0).num, 12) << "a failed read keeps the sheet";
}
