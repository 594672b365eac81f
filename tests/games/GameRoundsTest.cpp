/*
 * Plays twenty rounds through four games in one run of the app and checks that no game scene,
 * tracking or running camera stays behind. Each round starts on the Game tab and has to end there,
 * because the next one begins by clicking a tile or card. A simulated camera and sound player
 * replace the devices, and the sound player's log is shared with the fixture so that a test can
 * ask whether music is still playing. The wall game has a way in and out of its own, by its menu
 * and score page.
 */
#include "demo/camera/SimulatedCamera.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/input/InputHelper.h"
#include "games/pages/G01_GamesPage.h"
#include "games/pages/G02_DetailPage.h"
#include "games/pages/GamePoseControl.h"
#include "games/pages/View_GameDetail.h"
#include "games/wall/calibration/Calibration.h"
#include "games/wall/pages/G06_ScorePage.h"
#include "games/wall/pages/MenuCtrl.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/WebCamScreenController.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedGames.h"
#include "tests/support/TestBackend.h"
#include "wall/WallTestPiece.h"

namespace Keys = UIFormAssetNames;

namespace {

/// A signed-in user on the Game tab, with the drawn performer before the camera.
class GameRounds : public SteppedGames {
protected:
    GameRounds()
    {
        Devices::Install<Camera, SimulatedCamera>();
        // The factory holds its own share of the log, so every player it makes writes to the one
        // the fixture reads, and the log lives as long as the factory does.
        Devices::Install<SoundPlayer>([log = sound] { return std::make_unique<SimulatedSoundPlayer>(log); });
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        // The run installs the platform's camera: the drawn performer stands in for it again.
        Devices::Install<Camera, SimulatedCamera>();
        LoadSceneWith("");
        SignInTestUser();
        GameEntry::UIStack->OpenTab(Keys::UIView_G01_HomePage);
        Frames();
        // The piece is tied to a temporary directory that is a member, so it lasts for all the
        // rounds and is removed with the fixture.
        AddWallTestPiece(wallPiece, 60);
    }

    static bool Showing(const QString& key)
    {
        // Null for a key without a form, which counts as not showing.
        const UIFormLogic* const form = GameEntry::UI->GetUIForm(key);
        return form && form->Visible();
    }

    static bool CameraOn()
    {
        // Any of these may be missing; the camera then counts as off.
        const PoseControlComponent* const pose = GameEntry::PoseControl.get();
        return pose && pose->camScreenController && pose->camScreenController->isPlaying();
    }

    /// From the game's tile into its scene, a moment of play, and back to the tile by the summary's back choice.
    void PlayAndLeave(const QString& game)
    {
        // An ASSERT in here returns from this method only, so the caller has to ask
        // HasFatalFailure before it goes on.
        Click(game);
        Frames();
        auto* const detail = dynamic_cast<View_GameDetail*>(GameEntry::UI->GetUIForm(Keys::View_GameDetail));
        ASSERT_TRUE(detail && detail->Visible());
        emit detail->startPlay.clicked();
        // The loaded scene alone is not enough: play begins once the pose input is tracking as
        // well. The wait is limited to a minute.
        ASSERT_TRUE(
            StepUntil([&] { return SceneManager::Instance().LoadedScenes().contains(game) && InputHelper::IsTracking; },
                      std::chrono::minutes(1)));
        Frames(25);
        // The choice of the summary, which is not showing yet.
        GamePoseControl* control = nullptr;
        // Goes through all behaviours without stopping at a match, so the last GamePoseControl in
        // the list is the one used.
        for (Behaviour* behaviour : AllBehaviours()) {
            if (auto* const found = dynamic_cast<GamePoseControl*>(behaviour))
                control = found;
        }
        ASSERT_TRUE(control);
        control->Back();
        // Waits for both, since the scene's unloading and the return of the detail page need not
        // fall in the same frame.
        ASSERT_TRUE(StepUntil(
            [&] { return !SceneManager::Instance().LoadedScenes().contains(game) && Showing(Keys::View_GameDetail); }));
        PressBack();
        ASSERT_TRUE(StepUntil([] { return Showing(Keys::UIView_G01_HomePage); }));
    }

    /// From the wall game's card into its scene, out by the menu's exit during the calibration, and back to the
    /// tab by the score page's back.
    void PlayAndLeaveWall()
    {
        auto* const games = dynamic_cast<G01_GamesPage*>(GameEntry::UI->GetUIForm(Keys::UIView_G01_HomePage));
        ASSERT_TRUE(games && !games->Cards().empty());
        QMetaObject::invokeMethod(games->Cards().front(), "clicked");
        Frames();
        auto* const detail = dynamic_cast<G02_DetailPage*>(GameEntry::UI->GetUIForm(Keys::View_G02_GameDetail));
        ASSERT_TRUE(detail && detail->Visible());
        emit detail->startPlay.clicked();
        // The static instance is tested first, as it is null until the calibration exists.
        ASSERT_TRUE(
            StepUntil([] { return WallComing::Calibration::ins && WallComing::Calibration::ins->startCalibration; },
                      std::chrono::minutes(1)));
        Frames(25);
        auto* const menu = FindObjectOfType<WallComing::MenuCtrl>();
        ASSERT_TRUE(menu);
        menu->setBgAction(true);
        emit menu->exitBtn.clicked();
        Frames();
        auto* const score =
            dynamic_cast<WallComing::G06_ScorePage*>(GameEntry::UI->GetUIForm(Keys::UIView_G06_ScorePage));
        ASSERT_TRUE(score && score->Visible());
        emit score->backMenu.clicked();
        ASSERT_TRUE(StepUntil([] {
            return !SceneManager::Instance().LoadedScenes().contains("WallComing")
                && Showing(Keys::View_G02_GameDetail);
        }));
        // Checked once the scene is gone, so music that outlives the wall game is noticed.
        EXPECT_FALSE(sound->MusicPlaying());
        PressBack();
        ASSERT_TRUE(StepUntil([] { return Showing(Keys::UIView_G01_HomePage); }));
    }

    TestBackend backend;
    const std::shared_ptr<SimulatedSoundPlayer::Log> sound = std::make_shared<SimulatedSoundPlayer::Log>();
    const QTemporaryDir wallPiece;
};

TEST_F(GameRounds, TwentyRoundsInAndOutOfTheGamesLeaveNoGameAndTheCameraOff)
{
    const QStringList games{"Mole", "Torch", "ReactionFlow", "WallComing"};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The remainder takes the four games in turn: rounds 0, 4, 8, 12 and 16 are Mole, and
        // rounds 3, 7, 11, 15 and 19 the wall game, so each is played five times.
        const QString game = games[round % games.size()];
        if (game == "WallComing")
            PlayAndLeaveWall();
        else
            PlayAndLeave(game);
        // After a failed round the app may stand on any page, and the rounds that follow would
        // only fail in its wake.
        if (HasFatalFailure())
            return;
        // Also a condition for the next round: with the flag still set, its wait for tracking
        // would be met by the game before.
        EXPECT_FALSE(InputHelper::IsTracking);
    }
    Frames(5);
    // An exact comparison, so a second copy of the base scene would fail as well as a game left
    // loaded.
    EXPECT_EQ(SceneManager::Instance().LoadedScenes(), QStringList{"Test"});
    EXPECT_FALSE(CameraOn());
    EXPECT_FALSE(InputHelper::IsTracking);
}

} // namespace
