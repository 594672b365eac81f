/*
 * Checks how long singletons, queued jobs, one-shot routines and pooled items live, mostly by
 * changing the scene while they are in use. Time moves only when a test advances it, so the counts
 * and flags read between steps are exact.
 */
#include "shell/MiscUtils.h"
#include "shell/pools/GlobalCoroutine.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "tests/support/SteppedShell.h"

class Lonely : public Behaviour, public ComponentSingleton<Lonely> {
    Q_OBJECT
};

namespace {

using Pools = SteppedShell;

// The number is recorded before the first suspension, so the list shows the order in which jobs
// began, whether or not they fail a second later.
Routine Job(std::vector<int>& started, int number, bool fails = false)
{
    started.push_back(number);
    co_await Seconds(1);
    if (fails)
        throw Error("job");
}

Routine SetLater(bool& done)
{
    co_await Seconds(1);
    done = true;
}

TEST_F(Pools, AMadeSingletonLastsUntilTheAppQuits)
{
    Lonely* const made = Lonely::Instance();
    EXPECT_EQ(made->item()->objectName(), "Lonely (Singleton)");
    // A singleton made on demand has to outlive the scene it was made in; the next test covers one
    // placed in a scene, which must not.
    LoadScene("Test");
    EXPECT_EQ(Lonely::Instance(), made);
    Engine::Instance().Quit();
    EXPECT_EQ(Lonely::Instance(), nullptr);
}

TEST_F(Pools, ASingletonFoundInASceneIsGoneWithIt)
{
    qmlRegisterType<Lonely>("Korvato.Test", 1, 0, "Lonely");
    LoadSceneWith("Lonely { objectName: 'placed' }");
    EXPECT_EQ(Lonely::Instance()->objectName(), "placed");
    LoadSceneWith({});
    EXPECT_EQ(Lonely::Instance(), nullptr);
}

TEST_F(Pools, TenJobsRunAtATimeAndAFailureCostsNoWorker)
{
    const LogCapture log;
    std::vector<int> started;
    // Jobs 0 to 9 fail. Ten have begun at 0.5 s, the next ten by 1.5 s and the last five by 2.5 s.
    // If a failure cost a worker, the second batch would fall short of 20.
    for (int number = 0; number < 25; ++number)
        GlobalCoroutine::Instance()->AddTextureRequest(Job(started, number, number < 10));
    Advance(0.5f);
    EXPECT_EQ(started.size(), 10);
    // Changed while the first ten are still waiting, so the count of 20 also shows that the queue
    // carries on across scenes.
    LoadScene("Test");
    Advance(1);
    EXPECT_EQ(started.size(), 20);
    Advance(1);
    EXPECT_EQ(started.size(), 25);
    EXPECT_TRUE(std::ranges::is_sorted(started));
}

TEST_F(Pools, AOneShotRoutineSurvivesASceneChangeOnlyIfPersistent)
{
    bool plain = false, persistent = false;
    CoroutineNotBehavior::StartCoroutine(SetLater(plain), false);
    CoroutineNotBehavior::StartCoroutine(SetLater(persistent), true);
    LoadScene("Test");
    EXPECT_NE(FindObject("Coroutine"), nullptr);
    // Passes the one second wait of both routines, so a flag still false means its routine was
    // dropped with the old scene and is not merely late.
    Advance(1.1f);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(persistent);
    EXPECT_EQ(FindObject("Coroutine"), nullptr);
}

TEST_F(Pools, ReturnedItemsAreSpawnedAgainOldestFirstEvenInTheNextScene)
{
    AddLayout(AssetKind::Template, "CourseLink", "ListRow {}");
    KorvatoObjectPool& pool = *KorvatoObjectPool::Instance();
    QQuickItem* list = NewObject("list", SceneManager::Instance().ActiveRoot());
    QQuickItem* const first = pool.Spawn("CourseLink", list);
    QQuickItem* const second = pool.Spawn("CourseLink", list);
    // Returns first and then second. Returning first again, or returning null, must not disturb
    // that order or put an item into the pool twice.
    pool.UnSpawnAllChild("CourseLink", list);
    pool.UnSpawn("CourseLink", first);
    pool.UnSpawn("CourseLink", nullptr);
    EXPECT_TRUE(list->childItems().isEmpty());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->parentItem()->objectName(), "CourseLink Pool");

    LoadScene("Test");
    list = NewObject("list", SceneManager::Instance().ActiveRoot());
    // Two items are waiting in the pool, so the third spawn has to make a new one, which the
    // wildcard below stands for.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pool.Spawn("CourseLink", list)->isVisible());
    EXPECT_THAT(list->childItems(), testing::ElementsAre(first, second, testing::_));

    const LogCapture log;
    EXPECT_EQ(pool.Spawn("Unknown", list), nullptr);
}

TEST(MiscUtils, HashesUtf8AndJoinsTexts)
{
    EXPECT_EQ(MiscUtils::MD5Encrypt32Small("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MiscUtils::MD5Encrypt32Small("你好"), "7eca689f0d3389d9dea66ae112e5cfd7");
    // Held across the next call to show that a later LinkText does not change a text already
    // handed out.
    const QString first = MiscUtils::LinkText({"a", "b"});
    EXPECT_EQ(MiscUtils::LinkText({"c"}), "c");
    EXPECT_EQ(first, "ab");
}

} // namespace

#include "PoolsTest.moc"
