/*
 * Runs the flow that pointer games share, from count-down to time up, with a minimal game and
 * panel in place of a real game. Both test types note what they are told as it happens, and the
 * tests step the clock and compare those notes, the panel's texts, the logged sounds and the exit
 * figures. The types have to be registered before the layout that names them is loaded.
 */
#include "games/flow/PointerGame.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/kit/AudioManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>

/// A game of 20 s that records what its flow did, and when.
class ClockGame : public PointerGameManager {
    Q_OBJECT

public:
    using PointerGameManager::PointerGameManager;
    int GameTotalTime() const override { return 20; }
    int CurrentScore() const override { return 0; }

    QStringList steps;

protected:
    void Start() override
    {
        ResetClock();
        StartGame();
    }
    // Joins the step's name and its time with an @, so a test can filter by the name or cut out
    // the time.
    void OnCountDownEnded() override { steps << QString("targets@%1").arg(Time::Now(), 0, 'f', 2); }
    void OnTimeUp() override { steps << QString("up@%1").arg(Time::Now(), 0, 'f', 2); }
};

// Notes every count-down text and counts the ends of the game. OnGameOver replaces the base
// version here, so this panel does nothing else at the end.
class ClockPanel : public PointerGamePanel {
    Q_OBJECT

public:
    using PointerGamePanel::PointerGamePanel;
    QStringList countDown;
    int overs = 0;

protected:
    void OnTimeDownUpdate(int value) override
    {
        // The base call goes first because it sets the text that is recorded next; in the other
        // order each entry would be one step late.
        PointerGamePanel::OnTimeDownUpdate(value);
        countDown << timeDownText();
    }
    void OnGameOver() override { ++overs; }
};

namespace {

class PointerGame : public SteppedGames {
protected:
    PointerGame()
    {
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
        // QML looks up type names when a layout is loaded, so both registrations have to come
        // before LoadScene.
        qmlRegisterType<ClockGame>("Korvato.Test", 1, 0, "ClockGame");
        qmlRegisterType<ClockPanel>("Korvato.Test", 1, 0, "ClockPanel");
        Screen::Instance().setReferenceResolution({1920, 1080});
        // The pieces join into one document. The panels are listed in the order start, game,
        // summary, and only the first is visible at the beginning.
        AddLayout(AssetKind::Scene, "Clock",
                  "Item { ClockGame { panels: [start, game, summary] }"
                  "Item { id: start; objectName: 'StartPanel' }"
                  "Item { id: game; objectName: 'GamePanel'; visible: false; ClockPanel {} }"
                  "Item { id: summary; objectName: 'SummaryPanel'; visible: false } }");
        LoadScene("Clock");
    }

    /// How often the sound of that name was played.
    int Plays(const QString& sound) const
    {
        // The log holds resolved paths, so the name is resolved in the same way before counting.
        const QString path = Assets::Instance().Path(AssetKind::File, AudioManager::SoundsPath + sound);
        return int(std::ranges::count(played->played, path, &SimulatedSoundPlayer::Played::path));
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();

    // The cast is valid because this fixture's scene contains a ClockGame as its only game.
    // Current has to be set already, so a test steps a frame first.
    static ClockGame& Game() { return *static_cast<ClockGame*>(PointerGameManager::Current()); }
    static ClockPanel& Panel() { return *GetComponent<ClockPanel>(FindObject("GamePanel")); }
};

TEST_F(PointerGame, CountsDownThreeTwoOneGoAndStartsASecondLater)
{
    Frames();
    ASSERT_TRUE(PointerGameManager::Current());
    EXPECT_TRUE(FindObject("GamePanel"));
    EXPECT_FALSE(FindObject("StartPanel")) << "one panel at a time";
    const float start = Time::Now();
    Advance(3.5f);
    // The texts change at 0, 1, 2 and 3 s, so all four have been shown by 3.5 s, but play itself
    // starts only at 4 s.
    EXPECT_EQ(Panel().countDown, (QStringList{"3", "2", "1", "go"}));
    EXPECT_EQ(Plays(AudioManager::CountDown321), 1);
    EXPECT_TRUE(Panel().timeDownShown());
    EXPECT_TRUE(Game().steps.isEmpty());
    Advance(1);
    ASSERT_EQ(Game().steps.size(), 1);
    // Section 1 is the part after the @, which is the time of the step.
    EXPECT_NEAR(Game().steps[0].section('@', 1).toFloat() - start, 4, 0.05f) << "4 s after the count-down began";
    EXPECT_FALSE(Panel().timeDownShown());
    EXPECT_TRUE(Game().GameStarted());
}

TEST_F(PointerGame, TheClockTicksOnceASecondWarnsOfTheLastSecondsAndEndsOnce)
{
    Frames();
    Advance(4.1f);
    EXPECT_EQ(Game().gameTime(), "00:00");
    Advance(1);
    EXPECT_EQ(Game().CurLastTime(), 19);
    EXPECT_EQ(Game().gameTime(), "00:01");
    // The game's own text counts up while the panel's counts down; at 1 s played of 20 they read
    // 00:01 and 00:19.
    EXPECT_EQ(Panel().timeText(), "00:19");
    EXPECT_FALSE(Panel().timeBorderShown());
    Advance(4);
    EXPECT_EQ(Panel().timeText(), "00:15");
    EXPECT_TRUE(Panel().timeBorderShown()) << "15 s left";
    EXPECT_EQ(Plays(AudioManager::TimeWarning), 1);
    Advance(20);
    // From 15 down to 0, both included, there are 16 warnings.
    EXPECT_EQ(Plays(AudioManager::TimeWarning), 16) << "each second from 15 left to 0";
    EXPECT_EQ(Game().CurLastTime(), 0);
    EXPECT_EQ(Game().gameTime(), "00:20");
    EXPECT_FALSE(Game().GameStarted());
    // The wait runs about 5 s past the end, so a second time up or a second game over would show
    // here.
    EXPECT_EQ(Panel().overs, 1);
    EXPECT_EQ(Game().steps.filter("up@").size(), 1);
    EXPECT_EQ(GameBPM::exitGameProgress, "100.00%");
}

TEST_F(PointerGame, TheExitFiguresCountFromTheEndOfTheStartRing)
{
    Frames();
    Advance(2.5f);
    EXPECT_EQ(GameBPM::exitGameProgress, "0.00%") << "the ring of 3 s is still running";
    // The ring ends 3 s after the panel's first frame; 5.06 s later, of the game's 20, make 25.3 %.
    Advance(5.6f);
    // The exit time is in whole seconds while the progress keeps the fraction: 5.06 s gives 5, but
    // 5.06 / 20 gives 25.3 %.
    EXPECT_EQ(GameBPM::exitGameTime, 5);
    EXPECT_EQ(GameBPM::exitGameProgress.right(1), "%");
    // The percent sign is cut off first, because toFloat gives 0 for text that is not purely a
    // number.
    EXPECT_NEAR(GameBPM::exitGameProgress.chopped(1).toFloat(), 25.3f, 0.3f);
}

} // namespace

#include "PointerGameTest.moc"
