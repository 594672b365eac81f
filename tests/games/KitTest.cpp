/*
 * Tests the sound manager and the item pool on a clock that the tests step by hand. The sound
 * tests swap the real player for a simulated one that writes each play and stop to a shared log;
 * they then compare that log with the manager's lists of playing and free sources. The pool tests
 * register small templates, take items out and hand them back, and check which item comes next. In
 * both halves the central rule is that a borrowed object comes back exactly once.
 */
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/kit/AudioManager.h"
#include "games/kit/InventoryPool.h"
#include "games/kit/ScorePromptText.h"
#include "games/kit/SoundClip.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SteppedGames.h"

#include <QFile>
#include <QQuickItem>

#include <set>

namespace {

class SoundTest : public SteppedGames {
protected:
    SoundTest()
    {
        // The lambda holds its own copy of the shared pointer, so the player writes to the same
        // log that the tests read. The field below is already filled here, because member
        // initialisers run before the constructor's body.
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
    }

    static std::set<AudioManager::AudioSource*> Distinct(const std::deque<AudioManager::AudioSource*>& sources)
    {
        // A set drops repeated pointers, so a size smaller than the number of free sources means
        // that one source was handed back twice.
        return {sources.begin(), sources.end()};
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
};

// Counts the scene objects themselves instead of the manager's list entries, which shows that an
// extra source was really created.
int SourceObjects(const AudioManager& manager)
{
    int count = 0;
    for (const QQuickItem* child : manager.item()->childItems())
        count += child->objectName() == "AudioSourceObj";
    return count;
}

} // namespace

TEST(GameSounds, AClipsLengthComesFromItsHeader)
{
    // The count-down beeps once a second for three seconds, then starts.
    QFile countDown(SourcePath("src/games/kit/sounds/countdown-321.wav"));
    ASSERT_TRUE(countDown.open(QIODevice::ReadOnly));
    const QByteArray clip = countDown.readAll();
    EXPECT_NEAR(WavSeconds(clip).value_or(0), 3.7, 0.05);
    // The header still declares the full length, so the result has to be limited by the bytes
    // present: 22050 bytes of samples after the 44 of the header make half a second, at 44100
    // bytes a second.
    EXPECT_NEAR(WavSeconds(clip.left(44 + 22050)).value_or(0), 0.5, 0.001) << "a clip cut short plays what is there";
    // The explicit length of 20 is needed because the text contains zero bytes, at the first of
    // which a plain string would end. It has a data chunk but no format chunk.
    EXPECT_EQ(WavSeconds(QByteArray("RIFF\x24\0\0\0WAVEdata\0\0\0\0", 20)), std::nullopt) << "no format, no length";
    EXPECT_EQ(WavSeconds("not a clip"), std::nullopt);
}

TEST_F(SoundTest, EveryNamedSoundIsAnAssetThatTheManagerCanTime)
{
    for (const QString& name :
         {AudioManager::CountDown321, AudioManager::TimeWarning, AudioManager::FireTorch, AudioManager::MissTorch,
          AudioManager::UpLevel, AudioManager::ClearPoint, AudioManager::ClearWrongPoint, AudioManager::MoleGameStart,
          AudioManager::ShowNormalMole, AudioManager::RedMoleWarning, AudioManager::HitMole, AudioManager::HitBadMole,
          AudioManager::GetHeart}) {
        QFile clip(Assets::Instance().Path(AssetKind::File, AudioManager::SoundsPath + name));
        ASSERT_TRUE(clip.open(QIODevice::ReadOnly)) << name.toStdString();
        const float seconds = WavSeconds(clip.readAll()).value_or(0);
        // A header that cannot be read gives 0 through value_or, so it fails the lower bound and
        // the message names the sound.
        EXPECT_TRUE(seconds > 0.05f && seconds < 5) << name.toStdString() << " lasts " << seconds;
    }
}

TEST_F(SoundTest, SixOverlappingSoundsTakeASixthSourceAndAllSixComeBack)
{
    AudioManager& manager = AudioManager::Singleton();
    EXPECT_EQ(manager.FreeSources().size(), 5u);
    EXPECT_EQ(manager.item()->objectName(), "AudioManager");
    for (int i = 0; i < 6; ++i)
        manager.PlaySound(AudioManager::HitMole);
    // Five sources exist at the start, so the sixth play finds none free and the manager has to
    // make one.
    EXPECT_EQ(manager.PlayingSounds().size(), 6u);
    EXPECT_TRUE(manager.FreeSources().empty());
    EXPECT_EQ(SourceObjects(manager), 6);
    ASSERT_EQ(played->played.size(), 6u);
    EXPECT_TRUE(played->played[0].path.endsWith("mole-hit.wav"));
    EXPECT_FALSE(played->played[0].loop);
    EXPECT_EQ(played->played[0].volume, 1);

    Advance(0.5); // The bonk lasts 0.2 s.
    EXPECT_TRUE(manager.PlayingSounds().empty());
    // The extra source is kept for later plays instead of being deleted, so the free list ends one
    // longer than it began.
    EXPECT_EQ(manager.FreeSources().size(), 6u);
    EXPECT_EQ(Distinct(manager.FreeSources()).size(), 6u);
    EXPECT_EQ(&AudioManager::Singleton(), &manager);
}

TEST_F(SoundTest, AStoppedSoundComesBackOnceAndItsOldTimerLeavesTheNextPlayAlone)
{
    AudioManager& manager = AudioManager::Singleton();
    manager.PlaySound(AudioManager::CountDown321); // About 3.7 s.
    // The pointer is kept so that the test can recognise this same source when a later play takes
    // it again.
    AudioManager::AudioSource* const first = manager.PlayingSounds().front();
    Advance(2);
    manager.StopSound(AudioManager::CountDown321);
    EXPECT_TRUE(manager.PlayingSounds().empty());
    EXPECT_EQ(played->stops, 1);
    EXPECT_EQ(manager.FreeSources().size(), 5u);
    // Handing a source back also clears its clip, so a free source no longer carries the name of
    // what it played.
    EXPECT_TRUE(first->clip.isEmpty());

    // The stopped source is the last free one, so the fifth of these takes it.
    for (int i = 0; i < 5; ++i)
        manager.PlaySound(AudioManager::CountDown321);
    EXPECT_EQ(manager.PlayingSounds().back(), first);
    Advance(2); // Past the end of the stopped play.
    // The first play began 4 s ago and would have ended at 3.7 s, while the five new ones are only
    // 2 s old. A timer still tied to the source, and not to the one play, would have ended the
    // fifth of them here.
    EXPECT_EQ(manager.PlayingSounds().size(), 5u) << "the old play's end took the new one back";
    // Now the new plays are 4 s old and have all run out by themselves.
    Advance(2);
    EXPECT_TRUE(manager.PlayingSounds().empty());
    EXPECT_EQ(manager.FreeSources().size(), 5u);
    EXPECT_EQ(Distinct(manager.FreeSources()).size(), 5u) << "a source came back twice";

    manager.StopSound(AudioManager::CountDown321); // Nothing plays: nothing happens.
    EXPECT_EQ(manager.FreeSources().size(), 5u);
}

TEST_F(SoundTest, AMissingClipPlaysNothingAndASingletonSoundIsNotStartedTwice)
{
    AudioManager& manager = AudioManager::Singleton();
    {
        // The capture lives only in this block, so it covers the one request for a missing clip.
        const LogCapture log;
        manager.PlaySound("打地鼠/没有这个");
        EXPECT_TRUE(log.Contains("Sounds/打地鼠/没有这个"));
    }
    EXPECT_TRUE(played->played.empty());
    EXPECT_TRUE(manager.PlayingSounds().empty());
    EXPECT_EQ(manager.FreeSources().size(), 5u);
    // This name is absent from the list of timed sounds above, and asking for it leaves nothing
    // playing either.
    manager.PlaySound(AudioManager::ButtonClick);
    EXPECT_TRUE(manager.PlayingSounds().empty());

    // With the last argument true, a second request is dropped while the same sound still plays.
    // The call without it, further down, starts an overlapping play of the same name.
    manager.PlaySound(AudioManager::FireTorch, false, true);
    manager.PlaySound(AudioManager::FireTorch, false, true);
    EXPECT_EQ(manager.PlayingSounds().size(), 1u);
    manager.PlaySound(AudioManager::FireTorch);
    EXPECT_EQ(manager.PlayingSounds().size(), 2u);
}

TEST_F(SoundTest, MusicLoopsOnceByNameAndVolumesReachWhatPlays)
{
    AudioManager& manager = AudioManager::Singleton();
    manager.PlayMusic(AudioManager::MoleGameStart);
    manager.PlayMusic(AudioManager::MoleGameStart);
    manager.PlayMusic(AudioManager::UpLevel);
    // Three requests make two sources: the repeated name is ignored, while a different name plays
    // alongside the first.
    ASSERT_EQ(manager.PlayingMusic().size(), 2u);
    EXPECT_TRUE(played->played[0].loop);
    Advance(3);
    EXPECT_EQ(manager.PlayingMusic().size(), 2u) << "music is not timed out";

    manager.SetMusicVolume(0.25f);
    // A new music volume reaches a source that is already playing. The sound volume set next
    // applies to the following sound and leaves the music at 0.25, so the two settings are
    // independent.
    EXPECT_EQ(manager.PlayingMusic().front()->volume, 0.25f);
    manager.SetSoundVolume(0.5f);
    manager.PlaySound(AudioManager::GetHeart);
    EXPECT_EQ(played->played.back().volume, 0.5f);
    EXPECT_EQ(manager.PlayingMusic().front()->volume, 0.25f);

    manager.StopMusic(AudioManager::UpLevel);
    EXPECT_EQ(manager.PlayingMusic().size(), 1u);
    manager.StopAllMusic();
    EXPECT_TRUE(manager.PlayingMusic().empty());
}

TEST_F(SoundTest, ASmoothStopFadesAtHalfAVolumeASecondThenHandsTheSourceBack)
{
    AudioManager& manager = AudioManager::Singleton();
    manager.PlaySound(AudioManager::CountDown321);
    manager.SmoothStopSound(AudioManager::CountDown321);
    Advance(1);
    ASSERT_EQ(manager.PlayingSounds().size(), 1u);
    // The fade starts at volume 1 and loses 0.5 in the first second. The tolerance of 0.03 allows
    // for the size of a frame.
    EXPECT_NEAR(manager.PlayingSounds().front()->volume, 0.5f, 0.03f);
    Advance(1); // Below 0.1 after 1.8 s.
    EXPECT_TRUE(manager.PlayingSounds().empty());
    EXPECT_EQ(manager.FreeSources().size(), 5u);
    // This passes 3.7 s, where the clip would have ended without the fade. Its normal end must not
    // hand the source back a second time.
    Advance(2);
    EXPECT_EQ(Distinct(manager.FreeSources()).size(), 5u);
}

TEST_F(SoundTest, ASecondManagerRemovesItselfAndTheFirstOutlivesScenes)
{
    AudioManager& manager = AudioManager::Singleton();
    // A QPointer turns null when its object is deleted, so the test can ask about the object after
    // it is gone. A plain pointer would dangle.
    QPointer<QQuickItem> other = NewObject("OtherAudio", SceneManager::Instance().ActiveRoot());
    AddComponent<AudioManager>(other.data());
    Frames(2);
    EXPECT_TRUE(other.isNull());
    // Loading an empty scene replaces the old content; the unchanged address then shows that the
    // first manager was neither deleted nor made anew.
    LoadSceneWith({});
    EXPECT_EQ(&AudioManager::Singleton(), &manager);
}

namespace {

class PoolTest : public SteppedGames {
protected:
    PoolTest()
    {
        // The templates are registered before a test body runs, so that its pools can find them by
        // name.
        AddLayout(AssetKind::Template, "Marker", "Item { width: 10; height: 10 }");
        AddLayout(AssetKind::Template, "Prompt", "Item { ScorePromptText {} }");
    }
};

} // namespace

TEST_F(PoolTest, AFullPoolGrowsByOneItemWithALogLineOnlyWhenAskedTo)
{
    InventoryPool pool("Marker", 64);
    ASSERT_EQ(pool.Items().size(), 64u);
    ASSERT_TRUE(pool.PoolParent());
    EXPECT_EQ(pool.PoolParent()->objectName(), "_PoolParent");
    EXPECT_EQ(pool.PoolParent()->parentItem(), SceneManager::Instance().ActiveRoot());
    for (const auto& item : pool.Items()) {
        EXPECT_EQ(item->parentItem(), pool.PoolParent());
        EXPECT_FALSE(item->isVisible());
    }

    std::vector<QQuickItem*> taken;
    for (int i = 0; i < 64; ++i)
        taken.push_back(pool.Get(true));
    EXPECT_EQ(taken.front(), pool.Items().front().data()) << "the first free item, in the order made";
    EXPECT_EQ(std::set(taken.begin(), taken.end()).size(), 64u);
    // With false, an exhausted pool answers null and does not grow, so callers that pass false
    // have to check the result.
    EXPECT_EQ(pool.Get(false), nullptr);

    // The capture begins only after the pool is used up, so the single line it must hold belongs
    // to the one growth below.
    const LogCapture log;
    QQuickItem* const grown = pool.Get(true);
    ASSERT_TRUE(grown);
    EXPECT_TRUE(grown->isVisible());
    EXPECT_EQ(pool.Items().size(), 65u);
    EXPECT_TRUE(log.Contains(InventoryPool<>::GrowthLine));
    EXPECT_EQ(log.Lines().filter(InventoryPool<>::GrowthLine).size(), 1);

    // An item is free again once it is inactive, wherever it is.
    QQuickItem elsewhere(SceneManager::Instance().ActiveRoot());
    // Being free depends on visibility alone. The item is moved under a foreign parent first, to
    // show that the pool still finds it there; Destroy then hides it and also brings it back under
    // the pool's own parent.
    SetParent(taken[10], &elsewhere);
    taken[10]->setVisible(false);
    EXPECT_EQ(pool.Get(false), taken[10]);
    pool.Destroy(taken[10]);
    EXPECT_EQ(taken[10]->parentItem(), pool.PoolParent());
    EXPECT_FALSE(taken[10]->isVisible());
}

TEST_F(PoolTest, APoolWithoutATemplateMakesEmptyObjectsAndAComponentPoolHandsOutComponents)
{
    // The cast selects the constructor that takes a component, with null standing for no template.
    // The pool still fills itself, with empty objects.
    InventoryPool empty(static_cast<QQmlComponent*>(nullptr), 2);
    EXPECT_EQ(empty.Items().size(), 2u);
    EXPECT_TRUE(empty.Get());

    InventoryPool<ScorePromptText> prompts("Prompt", 2);
    ScorePromptText* const first = prompts.Get();
    ASSERT_TRUE(first);
    // The pool stores items, while Get returns the component that sits on the item, so the two are
    // compared through item().
    EXPECT_EQ(first->item(), prompts.Items().front().data());
    EXPECT_TRUE(first->item()->isVisible());
    EXPECT_NE(prompts.Get(), first);
    prompts.Destroy(first);
    // The second prompt is still out, so the one just returned is the only item that a pool of two
    // can give without growing.
    EXPECT_EQ(prompts.Get(false), first);
}

TEST_F(PoolTest, AScorePopUpShowsItsSignRisesAHundredAndFreesItselfAfterASecond)
{
    InventoryPool<ScorePromptText> pool("ScorePromptText", 3);
    pool.PoolParent()->setSize({1920, 1080});
    const struct {
        int score;
        // Zero has no sign and does not count as a loss, a gain gets a plus in front, and a loss
        // brings its own minus.
        const char* text;
    } cases[] = {{0, "0"}, {7, "+7"}, {-3, "-3"}};
    for (const auto& [score, text] : cases) {
        ScorePromptText* const prompt = pool.Get();
        prompt->Show({200, -50}, score);
        EXPECT_EQ(prompt->text(), text);
        EXPECT_EQ(prompt->loss(), score < 0);
        EXPECT_EQ(prompt->alpha(), 1);
        EXPECT_NEAR(prompt->AnchoredPosition().x(), 200, 0.5);
        EXPECT_NEAR(prompt->AnchoredPosition().y(), -50, 0.5);
    }
    // The three prompts stay out together, so the third item holds the last case, the score of -3.
    ScorePromptText* const last = InventoryPool<ScorePromptText>::Component(pool.Items()[2]);
    ASSERT_TRUE(last);
    EXPECT_GT(last->item()->width(), 0) << "the rectangle takes the text's size";

    Advance(0.5);
    EXPECT_NEAR(last->alpha(), 0.5, 0.05);
    // Anchored y grows upward, so the rise runs from -50 to 50 while alpha falls from 1 to 0 over
    // the same second.
    EXPECT_GT(last->AnchoredPosition().y(), -50);
    EXPECT_TRUE(last->item()->isVisible());
    Advance(0.54);
    EXPECT_FALSE(last->item()->isVisible());
    EXPECT_NEAR(last->AnchoredPosition().y(), 50, 0.5);
    EXPECT_EQ(last->alpha(), 0);
    // All three prompts have run out by now, so the search starts again at the first item made.
    EXPECT_EQ(pool.Get(false), InventoryPool<ScorePromptText>::Component(pool.Items()[0]));
}
