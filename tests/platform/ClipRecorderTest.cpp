/*
 * Records real clips into a temporary folder and reads the files back to check size, frame count,
 * sound and colour. A recorder starts a clip, the test hands it pictures and sounds stamped with
 * the clip's own time, and Finish gives the path or nullopt. Encoding happens on another thread,
 * which reads the sound there, so the tests watch its progress through the atomics in Reading.
 * Where a test needs pauses, a ClipClock over a time moved by hand supplies the stamps.
 */
#include "platform/devices/ClipRecorder.h"
#include "demo/footage/MediaFacts.h"
#include "demo/footage/VideoReader.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <future>
#include <numbers>
#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What has been read of a tone, and where; it outlives the tone, which the recording drops when it is over.
struct Reading {
    // Counts the frames read so far. The tone takes its phase from it, so one Read continues the
    // wave where the last one stopped.
    std::atomic<int64_t> frames = 0;
    std::atomic<std::thread::id> thread;
    // A gate that was never set is not valid and holds nothing up; a valid one keeps Read waiting
    // until its promise is kept.
    std::shared_future<void> gate;
};

/// A 440 Hz tone.
class Tone final : public ClipSound {
public:
    Tone(int rate, int channels, std::shared_ptr<Reading> reading = std::make_shared<Reading>())
        : reading(std::move(reading))
        , m_rate(rate)
        , m_channels(channels)
    {
    }

    bool Open() override { return true; }
    int SampleRate() const override { return m_rate; }
    int Channels() const override { return m_channels; }

    // Fills as many frames as asked for, so the tone has no end of its own; EndSound or the clip's
    // end bounds it.
    int Read(float* samples, int frames) override
    {
        reading->thread = std::this_thread::get_id();
        if (reading->gate.valid())
            reading->gate.wait();
        for (int i = 0; i < frames; ++i, ++reading->frames) {
            const float phase = 2 * std::numbers::pi_v<float> * 440 * float(reading->frames) / float(m_rate);
            std::fill_n(samples + std::ptrdiff_t(i) * m_channels, m_channels, 0.5f * std::sin(phase));
        }
        return frames;
    }

    const std::shared_ptr<Reading> reading;

private:
    const int m_rate;
    const int m_channels;
};

QImage Filled(QColor colour)
{
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class Clips : public testing::Test {
protected:
    // The order matters: folder is built from root and recorder from folder, and on the way out
    // the recorder goes before the directory is removed.
    const QTemporaryDir root;
    const QString folder = root.filePath("replays");
    LinuxClipRecorder recorder{folder};

    QStringList Files() const { return QDir(folder).entryList(QDir::Files); }
};

TEST_F(Clips, AreWrittenAtTheirFormatWithTheSoundAndWithoutThePause)
{
    Duration now{};
    ClipClock clock([&] { return now; });
    auto first = std::make_shared<Reading>();
    auto second = std::make_shared<Reading>();
    std::unique_ptr<ClipRecording> clip = recorder.Start({});
    clip->StartSound(std::make_unique<Tone>(48000, 2, first), clock.Now());

    // Red for two seconds, a pause of one, then blue for three; the frame loop runs at 50 frames a second. It waits
    // for the encoder, which would drop pictures that come faster than it can take them.
    const auto run = [&](Duration until, QColor colour, const Reading& sound, Duration soundFrom) {
        for (; clock.Now() < until; now += 20ms) {
            const Duration at = clock.Now();
            clip->AddPicture(Filled(colour), at);
            // Sound frames due by this picture, counted from the start of its tone: 20 ms make
            // 960, and so do 2.02 seconds for a tone that began at 2.
            const int64_t soundAt = (at - soundFrom) / 1us * 48'000 / 1'000'000;
            ASSERT_TRUE(Eventually([&] { return sound.frames >= soundAt; })) << at.count();
        }
    };
    run(2s, Qt::red, *first, 0s);
    clock.Pause();
    clip->EndSound(clock.Now());
    // This second passes in now but not in the clip: both the end of the first tone and the start
    // of the second are stamped 2 seconds.
    now += 1s;
    clock.Resume();
    clip->StartSound(std::make_unique<Tone>(48000, 2, second), clock.Now());
    run(5s, Qt::blue, *second, 2s);
    const std::optional<QString> path = clip->Finish(5s);

    ASSERT_TRUE(path);
    EXPECT_TRUE(QFileInfo(*path).isFile());
    EXPECT_TRUE(path->startsWith(folder));
    const MediaFacts facts = MediaFacts::Of(*path);
    EXPECT_EQ(facts.size, QSize(1280, 720));
    EXPECT_DOUBLE_EQ(facts.framesPerSecond, 30);
    // Five seconds at 30 frames make 150; with the pause counted in there would be 180.
    EXPECT_EQ(facts.frames, 150);
    EXPECT_NEAR(facts.videoSeconds, 5, 0.001);
    EXPECT_NEAR(facts.seconds, 5, 0.05);
    EXPECT_THAT(facts.keyFrameSeconds, ElementsAre(0, 2, 4));
    EXPECT_EQ(facts.bFrames, 0);
    EXPECT_NEAR(facts.videoBitRate, 10e6, 1e6);
    EXPECT_TRUE(facts.hasSound);
    EXPECT_EQ(facts.sampleRate, 48000);
    EXPECT_EQ(facts.channels, 2);
    EXPECT_NEAR(facts.audioBitRate, 64e3, 16e3);
    EXPECT_NEAR(facts.soundSeconds, 5, 0.05);
    // Two seconds of the first tone, the rest from the second.
    EXPECT_EQ(first->frames, 2 * 48000);
    EXPECT_EQ(second->frames, 3 * 48000);

    VideoReader reader(*path);
    std::vector<QRgb> colours;
    for (QImage frame = reader.Next(); !frame.isNull(); frame = reader.Next())
        colours.push_back(frame.pixel(640, 360));
    ASSERT_EQ(colours.size(), 150u);
    for (const std::size_t frame : {0, 59}) {
        EXPECT_GT(qRed(colours[frame]), 200) << frame;
        EXPECT_LT(qBlue(colours[frame]), 60) << frame;
    }
    // Blue begins at 2 seconds times 30, which is frame 60. The bounds are wide because encoding
    // shifts colours a little.
    for (const std::size_t frame : {60, 149}) {
        EXPECT_GT(qBlue(colours[frame]), 200) << frame;
        EXPECT_LT(qRed(colours[frame]), 60) << frame;
    }
}

TEST_F(Clips, TakeTheRateAndChannelsOfTheirSoundAndFillFramesThatNoPictureCameFor)
{
    std::unique_ptr<ClipRecording> clip = recorder.Start({.size = {640, 360}});
    clip->StartSound(std::make_unique<Tone>(22050, 1), 0s);
    // A frame loop slower than the clip: ten pictures a second.
    for (Duration at{}; at < 2s; at += 100ms)
        clip->AddPicture(Filled(Qt::green), at);
    const std::optional<QString> path = clip->Finish(2s);

    ASSERT_TRUE(path);
    const MediaFacts facts = MediaFacts::Of(*path);
    EXPECT_EQ(facts.size, QSize(640, 360));
    EXPECT_EQ(facts.frames, 60);
    EXPECT_EQ(facts.sampleRate, 22050);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_NEAR(facts.soundSeconds, 2, 0.05);
}

TEST_F(Clips, NeverShareAName)
{
    std::unique_ptr<ClipRecording> first = recorder.Start({.size = {320, 180}});
    std::unique_ptr<ClipRecording> second = recorder.Start({.size = {320, 180}});
    const std::optional<QString> a = first->Finish(100ms);
    const std::optional<QString> b = second->Finish(100ms);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(QFileInfo::exists(*a) && QFileInfo::exists(*b));
    // A clip with nothing in it is black, and a frame long at least.
    EXPECT_EQ(MediaFacts::Of(*a).frames, 3);
    EXPECT_FALSE(MediaFacts::Of(*a).hasSound);
}

TEST_F(Clips, ThatFailOrAreAbandonedLeaveNoFile)
{
    {
        // Going out of scope without Finish removes the file, which exists already while the clip
        // is being recorded.
        std::unique_ptr<ClipRecording> abandoned = recorder.Start({.size = {320, 180}});
        abandoned->AddPicture(Filled(Qt::white), 0s);
        EXPECT_THAT(Files(), testing::SizeIs(1));
    }
    EXPECT_THAT(Files(), IsEmpty());

    // The encoder takes only even sizes.
    EXPECT_EQ(recorder.Start({.size = {321, 181}})->Finish(1s), std::nullopt);
    EXPECT_EQ(recorder.Start({.size = {0, 0}})->Finish(1s), std::nullopt);
    EXPECT_THAT(Files(), IsEmpty());

    WriteFile(root.filePath("file"), "not a folder");
    // No folder can be made beneath a plain file. The failure shows only at Finish; Start and
    // AddPicture still have to work on such a clip.
    LinuxClipRecorder nowhere(root.filePath("file/replays"));
    std::unique_ptr<ClipRecording> clip = nowhere.Start({});
    clip->AddPicture(Filled(Qt::white), 0s);
    EXPECT_EQ(clip->Finish(1s), std::nullopt);
}

TEST_F(Clips, LeftBehindAreSweptAndNothingElse)
{
    const std::optional<QString> kept = recorder.Start({.size = {320, 180}})->Finish(100ms);
    ASSERT_TRUE(kept);
    WriteFile(QDir(folder).filePath("notes.txt"), "mine");
    // The sweep takes finished clips too: kept was completed above and is gone afterwards.
    recorder.SweepLeftovers();
    EXPECT_THAT(Files(), ElementsAre("notes.txt"));
}

TEST_F(Clips, AreEncodedOffTheThreadThatFeedsThem)
{
    std::promise<void> release;
    auto sound = std::make_shared<Reading>();
    sound->gate = release.get_future().share();
    std::unique_ptr<ClipRecording> clip = recorder.Start({.size = {320, 180}});
    clip->StartSound(std::make_unique<Tone>(48000, 2, sound), 0s);
    // The encoder waits for the sound of its first frame; the feeder goes on all the same.
    for (int frame = 0; frame < 10; ++frame)
        clip->AddPicture(Filled(Qt::white), frame * 33'334us);
    // Read notes its thread before it waits at the gate, so the id can be seen while the encoder
    // is held.
    ASSERT_TRUE(Eventually([&] { return sound->thread.load() != std::thread::id(); }));
    EXPECT_NE(sound->thread.load(), std::this_thread::get_id());
    release.set_value();
    // 33,334 microseconds lie just above a thirtieth of a second, so picture n falls in frame n
    // and not at the end of the one before.
    const std::optional<QString> path = clip->Finish(10 * 33'334us);
    ASSERT_TRUE(path);
    EXPECT_EQ(MediaFacts::Of(*path).frames, 10);
}

TEST_F(Clips, PaintWhatTheyAreHandedOnTheRecordingsThread)
{
    std::atomic<std::thread::id> painter;
    std::unique_ptr<ClipRecording> clip = recorder.Start({.size = {320, 180}});
    // The picture comes as a function here, run later on the recording's thread; painter is
    // declared before the clip so that it outlives it.
    clip->AddPicture(
        [&] {
            painter = std::this_thread::get_id();
            return Filled(Qt::green);
        },
        0s);
    const std::optional<QString> path = clip->Finish(3 * 33'334us);
    ASSERT_TRUE(path);
    EXPECT_NE(painter.load(), std::thread::id());
    EXPECT_NE(painter.load(), std::this_thread::get_id());
    VideoReader reader(*path);
    const QImage frame = reader.Next();
    ASSERT_FALSE(frame.isNull());
    EXPECT_GT(qGreen(frame.pixel(160, 90)), 200);
    EXPECT_LT(qRed(frame.pixel(160, 90)), 60);
}

TEST(ClipClock, LeavesThePausesOut)
{
    // Starting at 7 shows that the clock counts from its making. At the end now is 15, and 15 less
    // 7 less the 5 paused gives 3.
    Duration now = 7s;
    ClipClock clock([&] { return now; });
    now += 2s;
    clock.Pause();
    clock.Pause();
    now += 5s;
    EXPECT_EQ(clock.Now(), 2s);
    EXPECT_TRUE(clock.IsPaused());
    clock.Resume();
    clock.Resume();
    now += 1s;
    EXPECT_EQ(clock.Now(), 3s);
}

} // namespace
