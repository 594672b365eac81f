#include "platform/devices/VideoPlayer.h"
#include "tests/support/Testing.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

namespace {

/// The app's mpv player, one of the demo's course clips made with the build, and a file that is not there.
class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFile::exists(clip)); }

    const QString clip = ExecutablePath("content/warm-up-teaching.mp4");
    const QTemporaryDir folder;
    const QString missing = folder.filePath("missing.mp4");
    MpvVideoPlayback playback;
    const std::unique_ptr<VideoPlayer> player = playback.CreatePlayer();
    QSignalSpy failed{player.get(), &VideoPlayer::Failed};
    QSignalSpy started{player.get(), &VideoPlayer::Started};
};

} // namespace

// A clip replaced by another before it has started leaves the player following the new one: mpv says nothing of the
// first, and the second's failure or start still comes.
TEST_F(VideoPlayerTest, AClipReplacedBeforeItStartedLeavesTheNextOneHeard)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each load is sent before the next: the first file is dropped before it starts.
        const qsizetype failures = failed.count();
        player->Open(clip, true);
        QCoreApplication::processEvents();
        player->Open(missing, true);
        ASSERT_TRUE(failed.wait(10'000) || failed.count() > failures);

        // The missing file may fail before the clip is opened, or be dropped with nothing said: the clip starts.
        const qsizetype starts = started.count();
        player->Open(missing, true);
        QCoreApplication::processEvents();
        player->Open(clip, true);
        ASSERT_TRUE(started.wait(10'000) || started.count() > starts);
        EXPECT_THAT(failed.count() - failures, testing::AllOf(testing::Ge(1), testing::Le(2)));
    }
}

// The failure of a file that mpv reports after the next opening, but before that opening has gone to mpv, is the
// earlier file's: it is passed over, and the next clip still starts.
TEST_F(VideoPlayerTest, AnEarlierFilesLateFailureLeavesTheNextOpeningAsItIs)
{
    player->Open(missing, true);
    QCoreApplication::processEvents();
    // mpv fails the missing file meanwhile; its word of it waits in the event queue.
    QThread::msleep(500);
    player->Open(clip, true);
    ASSERT_TRUE(started.wait(10'000) || !started.isEmpty());
    EXPECT_TRUE(failed.isEmpty());
}
