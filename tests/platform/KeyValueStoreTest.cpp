/*
 * Checks that the store's values reach the disk, stay private to the user and survive damage,
 * failed writes and a killed process. Most checks open another store on the same path, because
 * only that shows what the file holds rather than what the first store has in memory. The last
 * test forks a writer and uses a pipe to learn which writes were finished before the kill.
 */
#include "platform/engine/KeyValueStore.h"
#include "tests/support/Testing.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives the permission bits, or -1 when the path cannot be examined, so a missing file cannot pass
// for one with the expected mode.
int Mode(const QString& path)
{
    struct stat status {};
    return stat(qPrintable(path), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

TEST(KeyValueStore, KeepsValuesForTheUserAlone)
{
    const QTemporaryDir home;
    const QString path = home.filePath("new/folder/store.json");
    KeyValueStore store(path);
    store.SetInt("number", 7);
    store.SetString("text", "早上好");
    store.SetBool("removed", true);
    store.DeleteKey("removed");

    // The first store is still alive here, so its values must have been written by the setters and
    // not by its destructor.
    const KeyValueStore reread(path);
    EXPECT_EQ(reread.GetInt("number"), 7);
    EXPECT_EQ(reread.GetString("text"), "早上好");
    EXPECT_EQ(reread.GetInt("text", -1), -1);
    EXPECT_FALSE(reread.HasKey("removed"));
    EXPECT_EQ(Mode(path), 0600);
    EXPECT_EQ(Mode(home.filePath("new/folder")), 0700);
}

TEST(KeyValueStore, SetsAnUnreadableFileAsideAndStartsEmpty)
{
    for (const QByteArray content : {"", "{\"cut\": ", "[1]"}) {
        const QTemporaryDir home;
        const QString path = home.filePath("store.json");
        WriteFile(path, content);
        const LogCapture log;
        KeyValueStore(path).SetInt("fresh", 1);

        EXPECT_TRUE(log.Contains(path + " cannot be read"));
        EXPECT_EQ(KeyValueStore(path).GetInt("fresh"), 1);
        const QStringList aside = QDir(home.path()).entryList({"store.json.unreadable-*"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadFile(home.filePath(aside.first())), content);
    }
}

TEST(KeyValueStore, ReportsAFailedWriteAndMakesUpForIt)
{
    const QTemporaryDir home;
    WriteFile(home.filePath("folder"), "a file in the folder's place");
    const LogCapture log;
    KeyValueStore store(home.filePath("folder/store.json"));
    // This write fails, but the value stays in memory; once the obstacle is removed, Save writes
    // the 7 without its being set again.
    store.SetInt("number", 7);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("cannot be written"));

    QFile::remove(home.filePath("folder"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(home.filePath("folder/store.json")).GetInt("number"), 7);
}

TEST(KeyValueStore, BeingKilledLosesAtMostTheWriteUnderWay)
{
    const QTemporaryDir home;
    const QString path = home.filePath("store.json");
    // A large value in the same file makes each write longer, which gives the kill a better chance
    // of landing in the middle of one.
    const QString padding(200'000, 'x');
    KeyValueStore(path).SetString("padding", padding);

    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            KeyValueStore store(path);
            for (int count = 1;; ++count) {
                store.SetInt("count", count);
                // The count goes into the pipe only after SetInt has returned, so each number read
                // by the parent stands for a finished write.
                if (write(ends[1], &count, sizeof count) < 0)
                    _exit(1);
            }
        }
        // The parent must close its own copy of the writing end, or the draining loop below would
        // wait forever instead of meeting the end of the pipe.
        close(ends[1]);
        int confirmed = 0;
        // Waits for the first finished write, so the file is known to hold a count before the
        // kill, which then comes 0 to 4.4 ms later depending on the round.
        EXPECT_GT(read(ends[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 400);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // The pipe keeps its content after the writer's death; reading it empty leaves the last
        // finished count in confirmed.
        while (read(ends[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(ends[0]);

        const KeyValueStore survivor(path);
        // The kill may fall after a write is complete but before its count is sent: with 41
        // confirmed, the file may hold 41 or 42.
        EXPECT_THAT(survivor.GetInt("count"), testing::AnyOf(confirmed, confirmed + 1));
        EXPECT_TRUE(survivor.GetString("padding") == padding);
    }
}

} // namespace
