/*
 * Drives the wall game's flow by stepping frames and reading the state of its singletons in
 * between. The fixture registers two sheets and one piece of music; LoadGame then brings up a
 * scene written as text and two skeleton points, and has to run before the accessors are used.
 * From there the tests go through calibration, play, the end of the music, a replay and leaving.
 * Sound goes into a log shared with the simulated player, which is how a test knows whether music
 * plays.
 */
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/wall/calibration/Calibration.h"
#include "games/wall/flow/GameEntry.h"
#include "games/wall/music/MusicManager.h"
#include "games/wall/music/SheetMusicManager.h"
#include "games/wall/music/TimingManager.h"
#include "games/wall/music/WallAssets.h"
#include "games/wall/pages/MenuCtrl.h"
#include "games/wall/play/ScoreManager.h"
#include "games/wall/play/Wall.h"
#include "games/wall/play/WallManager.h"
#include "games/wall/play/WallSpace.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>
#include <QTemporaryDir>

using Flow = WallComing::GameEntry;
using namespace WallComing;

namespace {

/// The wall game's flow with the scene's managers, its calibration and its menu, on a piece of six seconds with a
/// wall at 2 s and one at 4 s. The player stands at the right distance, and fits no wall.
class WallFlow : public SteppedGames {
protected:
    WallFlow()
    {
        // The lambda holds its own reference to the log, so the test can read what was played
        // however long the player lives.
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
        AddLayout(AssetKind::Template, Tools::GetWallComingWallAsset("Plain"),
                  "Item { width: 440; height: 440; Wall {} Item { objectName: \"Nose\"; x: 220; y: 0 } }");
        EditData piece;
        piece.name = "Short";
        piece.BPM = 120;
        // At 120 BPM and the default grid of 4 steps a beat, a step lasts 60 / (120 * 4) = 0.125
        // s, so step 16 falls at 2 s and step 32 at 4 s.
        for (const int num : {16, 32}) {
            Note note;
            note.num = num;
            note.wallName = "Plain";
            piece.notes.append(note);
        }
        AddFile(Tools::GetWallComingNoteAsset("Short"), WriteEditData(piece));
        AddFile(Tools::GetWallComingAudioAsset("Short"), QuietTone(6));
        // The sheet of a piece whose music cannot be had.
        piece.name = "Silent";
        // No audio is added under this name, so loading gets past the sheet and fails at the
        // music.
        AddFile(Tools::GetWallComingNoteAsset("Silent"), WriteEditData(piece));
    }
    // The map is static and points to items of this test's scene; entries left in it would dangle
    // in the next test.
    ~WallFlow() override { PointValueManager::points.clear(); }

    void AddFile(const QString& key, const QByteArray& bytes)
    {
        // Keys contain folders, so the file on disk gets a running number instead of its key and
        // needs no folders made for it.
        const QString path = files.filePath(QString::number(++m_files));
        WriteFile(path, bytes);
        Assets::Instance().Add({{AssetKind::File, key, path}});
    }

    /// The game's scene for the piece, with the player's trunk a unit long, which the calibration takes as right.
    void LoadGame(const QString& piece = "Short")
    {
        AddLayout(AssetKind::Scene, "WallComing",
                  QString(R"(
            Item {
                objectName: "WallComing"
                width: 1920
                height: 1080
                Item {
                    objectName: "Managers"
                    GameEntry { jsonName: "%1"; menuCtrl: menu.menu }
                    JudgmentManager {}
                    UiCtrl { uis: [hud] }
                    MusicManager {}
                    SheetMusicManager { dropDownSpeed: 6 }
                    Timing { id: wallClock }
                    Timing { id: countDown; timeUI: true; slider: true }
                    TimingManager { timing: wallClock; timingShow: countDown }
                    Item { objectName: "Score"; ScoreManager {} }
                }
                Item { objectName: "Walls"; width: 1920; height: 1080; WallManager {} }
                Item { id: hud; objectName: "Hud" }
                Item { id: skeleton; objectName: "Skeleton" }
                CalibrationDisplay { id: calibration }
                WallMenu { id: menu; calibrationCanvas: calibration.children[1] }
            })")
                      .arg(piece));
        SceneManager::Instance().LoadScene("WallComing", LoadSceneMode::Additive);
        // The skeleton is looked up next, so the scene must already have been built.
        Frames(2);
        // Head at one unit and hip at zero give a trunk of exactly one unit, whatever the number
        // of pixels in a unit.
        for (const auto& [name, height] : {std::pair{PointsName::head, 1.0}, {PointsName::middle_hip, 0.0}}) {
            QQuickItem* const point = NewObject("Point", FindObject("Skeleton"));
            point->setPosition(QPointF(0, height * WallSpace::PixelsPerUnit));
            PointValueManager::points[name] = point;
        }
    }

    // These accessors dereference without a check, so they hold only while the scene is loaded.
    // After the game is left, test the pointer itself, which is null by then.
    static Flow& Game() { return *Flow::instance; }
    static SheetMusicManager& Sheet() { return *SheetMusicManager::instance; }
    static Timing& CountDown() { return *TimingManager::instance->timingShow; }
    static Calibration& Box() { return *Calibration::ins; }
    // Visibility here includes that of the parents, and an object that does not exist counts as
    // not shown.
    static bool Shown(const char* name)
    {
        QQuickItem* const item = FindObject(name);
        return item && item->isVisible();
    }
    bool MusicPlaying() const { return played->MusicPlaying(); }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
    const QTemporaryDir files;

private:
    int m_files = 0;
};

} // namespace

TEST_F(WallFlow, ThePlayerIsCalibratedThenThePiecePlaysAndEndsOnce)
{
    LoadGame();
    ASSERT_TRUE(StepUntil([] { return Box().startCalibration; }));
    EXPECT_TRUE(Game().editData);
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_FALSE(Shown("Hud")) << "the interface waits for the calibration";

    // Three seconds in the box: the piece plays, the walls are judged and the interface shows.
    Advance(3.1f);
    // The music loads on its own schedule, so the start of play is waited for rather than expected
    // at a fixed frame.
    ASSERT_TRUE(StepUntil([] { return Game().isPlaying(); }));
    EXPECT_TRUE(Shown("Hud"));
    EXPECT_TRUE(MusicPlaying());
    EXPECT_TRUE(WallManager::instance->IsJudging());
    ASSERT_EQ(WallManager::instance->Walls.size(), 2);
    // 4.5 s of play is past the walls at 2 s and 4 s but short of the music's 6 s, so both are
    // judged while the piece still runs.
    Advance(4.5f);
    EXPECT_EQ(ScoreManager::instance->scoreData.miss, 2) << "both walls, missed by a player who does not fit";

    // The end of the music ends the play.
    Advance(2);
    // 4.5 s and 2 s make 6.5 s, past the six seconds of music.
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_FALSE(WallManager::instance->IsJudging());
}

TEST_F(WallFlow, ACalibrationThatEndsBeforeTheMusicHasArrivedWaitsForIt)
{
    LoadGame();
    ASSERT_TRUE(StepUntil([] { return Box().startCalibration; }));
    ASSERT_FALSE(Sheet().IsReady()) << "the music is still on its way";
    // Ending the calibration by hand skips its three seconds, which gets here before the music
    // does.
    Box().MyCalibrationOver();
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_TRUE(Game().waitingForMusic());
    EXPECT_FALSE(MusicPlaying());

    ASSERT_TRUE(StepUntil([] { return Game().isPlaying(); }));
    EXPECT_FALSE(Game().waitingForMusic());
    Frames(5);
    EXPECT_TRUE(Game().isPlaying()) << "the count-down runs over the whole music";
    // Five frames of 0.02 s take 0.1 s off six, leaving about 5.9 s. A count-down set before the
    // length of the music was known could not show that.
    EXPECT_GT(CountDown().time, 5.5f);
}

TEST_F(WallFlow, MusicThatCannotBeHadSaysSoAndLeavesTheGame)
{
    LoadGame("Silent");
    ASSERT_TRUE(StepUntil([] { return Popup("Toast") != nullptr; }));
    EXPECT_EQ(PopupText("Toast"), ::GameEntry::GetLocalText(Flow::LoadFailedKey));
    // The toast comes first and the scene goes some frames later, hence a second wait.
    EXPECT_TRUE(StepUntil([] { return !SceneManager::Instance().LoadedScenes().contains("WallComing"); }));
    EXPECT_FALSE(Flow::instance);
}

TEST_F(WallFlow, AReplayCalibratesWithNothingPlayingAndLeavingThenStartsNoMusic)
{
    LoadGame();
    ASSERT_TRUE(StepUntil([] { return Box().startCalibration; }));
    Advance(3.1f);
    ASSERT_TRUE(StepUntil([] { return Game().isPlaying(); }));
    Advance(7);
    ASSERT_FALSE(Game().isPlaying()) << "the piece is over";

    // The score page's replay: a calibration in which nothing plays and no wall is judged.
    Game().RePlay();
    // No frame is stepped between the replay and these checks, so RePlay itself must start the
    // calibration and hide the interface.
    EXPECT_TRUE(Box().startCalibration);
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_FALSE(WallManager::instance->IsJudging());
    EXPECT_FALSE(Shown("Hud"));
    Advance(1);

    // Leaving now stops the calibration; nothing starts under the score page.
    const int plays = played->musicPlays;
    MenuCtrl& menu = *Game().menuCtrl;
    menu.exitBtn.onClick.Raise();
    EXPECT_FALSE(Box().startCalibration);
    // With the second before the exit this makes five, well past the three a calibration takes, so
    // one still running would have started the game by now.
    Advance(4);
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_EQ(played->musicPlays, plays);

    // A replay after that runs to the play again, with the score cleared.
    Game().RePlay();
    Advance(3.1f);
    ASSERT_TRUE(StepUntil([] { return Game().isPlaying(); }));
    // The first run left two misses here, so zero shows that the replay cleared them.
    EXPECT_EQ(ScoreManager::instance->scoreData.miss, 0);
    // 2.2 s lies between the walls at 2 s and 4 s, so exactly one miss is due.
    Advance(2.2f);
    EXPECT_EQ(ScoreManager::instance->scoreData.miss, 1) << "the first wall is judged again";
}
