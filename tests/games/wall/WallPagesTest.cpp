#include "WallTestPiece.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/records/CatalogueRecords.h"
#include "demo/camera/SimulatedCamera.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/pages/G02_DetailPage.h"
#include "games/records/IconManager.h"
#include "games/records/SaveHelper.h"
#include "games/records/SummaryPanel.h"
#include "games/wall/calibration/Calibration.h"
#include "games/wall/flow/GameEntry.h"
#include "games/wall/music/MusicManager.h"
#include "games/wall/music/TimingManager.h"
#include "games/wall/pages/G06_ScorePage.h"
#include "games/wall/pages/MenuCtrl.h"
#include "games/wall/pages/View_WallComingUI.h"
#include "games/wall/pages/WallGameSummary.h"
#include "games/wall/play/ScoreManager.h"
#include "games/wall/play/WallSpace.h"
#include "platform/engine/SceneCamera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>
#include <QTemporaryDir>

namespace Keys = UIFormAssetNames;
using namespace WallComing;
using Registry = ::GameEntry;

namespace {

/// The wall game from its detail page, on the real scene with a piece of its own: four seconds of music and no
/// walls, so the rules play no part and the score is set by hand. The player stands at the right distance on a
/// skeleton of two points placed by hand, and the camera sees nobody.
class WallPages : public SteppedGames {
protected:
    WallPages()
    {
        Devices::Install<SoundPlayer>([log = sound] { return std::make_unique<SimulatedSoundPlayer>(log); });
        Devices::Install<Camera, SimulatedCamera>();
        Screen::Instance().setReferenceResolution({1920, 1080});
        AddWallTestPiece(files, 4);
        LoadSceneWith("");
        static_cast<SimulatedCamera&>(Devices::Get<Camera>()).SetMode({"absent"});
        Registry::UIStack->OpenTab(Keys::UIView_G01_HomePage);
        Registry::UIStack->PushAndOpen(Keys::View_G02_GameDetail, CourseToShowInfo{.courseName = "Walls"});
        Frames();
        detail = Showing<G02_DetailPage>(Keys::View_G02_GameDetail);
        head.setPosition({0, -WallSpace::PixelsPerUnit});
    }

    ~WallPages() override { PointValueManager::points.clear(); }

    /// The detector reads every frame of the camera, which a loaded machine does several times slower.
    static constexpr std::chrono::minutes Patience{3};

    template <typename Form>
    static Form* Showing(const QString& key)
    {
        auto* const form = dynamic_cast<Form*>(Registry::UI->GetUIForm(key));
        return form && form->Visible() ? form : nullptr;
    }

    static G06_ScorePage* ScorePage() { return Showing<G06_ScorePage>(Keys::UIView_G06_ScorePage); }
    static View_WallComingUI* Host() { return Showing<View_WallComingUI>(Keys::View_WallComingUI); }
    static WallComing::GameEntry& Flow() { return *WallComing::GameEntry::instance; }
    static Timing& WallClock() { return *TimingManager::instance->timing; }
    static bool Loaded() { return SceneManager::Instance().LoadedScenes().contains("WallComing"); }
    bool MusicPlaying() const { return sound->MusicPlaying(); }

    /// From the details into the game's scene, with the player placed in the box.
    void EnterGame()
    {
        emit detail->startPlay.clicked();
        ASSERT_TRUE(StepUntil([] { return Calibration::ins && Calibration::ins->startCalibration; }, Patience));
        StandInTheBox();
    }

    /// The scene's skeleton gives way to two points at one world unit from each other.
    void StandInTheBox()
    {
        PointValueManager::points[PointsName::head] = &head;
        PointValueManager::points[PointsName::middle_hip] = &hip;
    }

    /// Holds the box until the game plays.
    void Calibrate()
    {
        ASSERT_TRUE(Calibration::ins->startCalibration);
        EXPECT_FALSE(Flow().isPlaying()) << "nothing plays while the player is calibrated";
        ASSERT_TRUE(StepUntil([] { return Flow().isPlaying(); }, Patience));
    }

    /// Plays to the end of the music, where the score page opens.
    void PlayToTheEnd(float score)
    {
        ScoreManager& scores = *ScoreManager::instance;
        scores.score = score;
        scores.scoreData.excellent = 5;
        scores.scoreData.great = 2;
        scores.scoreData.good = 1;
        scores.scoreData.miss = 3;
        scores.scoreData.maxCombo = 4;
        ASSERT_TRUE(StepUntil([] { return ScorePage() != nullptr; }, Patience));
    }

    /// Offers the reference pose of a hold to the page's pose handler until the hold completes.
    void HoldPose(MatchPose* hold)
    {
        hold->Init();
        ASSERT_FALSE(hold->_orgPhotoSSI.empty());
        const auto pose = std::make_shared<Korvato::PhotoSSIData>(hold->_orgPhotoSSI[0]);
        bool done = false;
        const QMetaObject::Connection ended = QObject::connect(hold, &MatchPose::OnEndMatchEvent, [&] { done = true; });
        for (int frame = 0; frame < 400 && !done; ++frame) {
            Registry::Event->FireNow(OnCatchPoseEvent::Create(pose, "stamp"));
            Frames();
        }
        QObject::disconnect(ended);
        ASSERT_TRUE(done);
    }

    static void PressExit()
    {
        MenuCtrl& menu = *Flow().menuCtrl;
        menu.setBgAction(true);
        emit menu.exitBtn.clicked();
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> sound = std::make_shared<SimulatedSoundPlayer::Log>();
    const QTemporaryDir files;
    QPointer<G02_DetailPage> detail;
    QQuickItem head;
    QQuickItem hip;
};

TEST_F(WallPages, AFinishedRunShowsItsResultBesideTheLeaderboard)
{
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ASSERT_NO_FATAL_FAILURE(Calibrate());
    EXPECT_TRUE(MusicPlaying());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(87.9f));

    G06_ScorePage& page = *ScorePage();
    EXPECT_EQ(page.wallComingScoreManager, ScoreManager::instance);
    EXPECT_EQ(page.score.text(), "88") << "the nearest whole number";
    EXPECT_EQ(page.combo.text(), "4");
    EXPECT_EQ(page.perfect.text(), "5");
    EXPECT_EQ(page.great.text(), "2");
    EXPECT_EQ(page.good.text(), "1");
    EXPECT_EQ(page.miss.text(), "3");
    EXPECT_EQ(page.time.text(), "00:03") << "the music's position when the game ended";
    EXPECT_EQ(SceneCamera::Main()->depth(), -1) << "the page covers the game's scene";
    EXPECT_EQ(GameBPM::endScore, 0);
    EXPECT_EQ(GameBPM::endtRanking, 0);

    // The leaderboard files the run: its whole part stored and ranked, the total shown as it is.
    ASSERT_TRUE(page.leaderboard.active());
    EXPECT_TRUE(FindObject("WallGameSummary"));
    const QList<WallGamePlayer> stored = SaveHelper::GetWallGamePlayers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].Score, 87);
    const auto* const panel = FindObjectOfType<::SummaryPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->scoreText.text(), "87.9");
    ASSERT_FALSE(panel->RankPlayerViews().empty());
    EXPECT_EQ(panel->RankPlayerViews().front()->ScoreText.text(), "87");
}

TEST_F(WallPages, AReplayCalibratesAgainAndLeavingItStopsEverything)
{
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ASSERT_NO_FATAL_FAILURE(Calibrate());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(50));
    const qint64 firstRun = SaveHelper::GetWallGamePlayers().value(0).DateTimeTicks;

    // Play again by button: the host shows the calibration over the game, which waits.
    emit ScorePage()->rePlay.clicked();
    Frames();
    EXPECT_FALSE(ScorePage());
    EXPECT_TRUE(Host());
    EXPECT_EQ(SceneCamera::Main()->depth(), -10);
    EXPECT_TRUE(FindObject("CalibrationParent"));
    EXPECT_FALSE(FindObject("WallGameSummary"));
    EXPECT_FALSE(Flow().isPlaying());
    Advance(1);
    EXPECT_FALSE(MusicPlaying());

    // Leaving during that calibration: the score page again, with nothing filed, and the music stays quiet.
    PressExit();
    Frames();
    ASSERT_TRUE(ScorePage());
    EXPECT_FALSE(ScorePage()->leaderboard.active());
    EXPECT_FALSE(FindObject("CalibrationCanvas"));
    Advance(5);
    EXPECT_FALSE(MusicPlaying()) << "the calibration stopped with the exit";
    EXPECT_EQ(SaveHelper::GetWallGamePlayers().size(), 1);

    // Once more, by holding arms up: the whole calibration, then the piece from its start.
    ASSERT_NO_FATAL_FAILURE(HoldPose(ScorePage()->MatchPoseSave));
    Frames();
    ASSERT_TRUE(Host());
    EXPECT_TRUE(FindObject("CalibrationParent")) << "the display the exit hid shows again";
    ASSERT_NO_FATAL_FAILURE(Calibrate());
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(WallClock().timingMode, Timing::TimingMode::CountupToAudioTime);
    EXPECT_EQ(ScoreManager::instance->score, 0) << "the replay starts from nothing";
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(100));
    const QList<WallGamePlayer> stored = SaveHelper::GetWallGamePlayers();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].Score, 100) << "what the score says, ranked first";
    EXPECT_EQ(stored[1].Score, 50);
    EXPECT_EQ(stored[0].DateTimeTicks, firstRun) << "a run of the same scene keeps the record's date";
}

TEST_F(WallPages, AReplayAfterLeavingTheFirstCalibrationPlaysOnClocksThatRun)
{
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    PressExit();
    Frames();
    ASSERT_TRUE(ScorePage());
    EXPECT_FALSE(ScorePage()->leaderboard.active());
    EXPECT_EQ(ScorePage()->score.text(), "0");

    emit ScorePage()->rePlay.clicked();
    Frames();
    ASSERT_NO_FATAL_FAILURE(Calibrate());
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(WallClock().timingMode, Timing::TimingMode::CountupToAudioTime);
    Advance(1);
    EXPECT_GT(WallClock().time, 0.9f) << "the walls' clock follows the music";
}

TEST_F(WallPages, BackLeavesTheDetailsUsableAndTheNextGameHasItsOwnScore)
{
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ASSERT_NO_FATAL_FAILURE(Calibrate());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(40));
    ASSERT_NO_FATAL_FAILURE(HoldPose(ScorePage()->MatchPoseStartNext));
    ASSERT_TRUE(StepUntil([] { return !Loaded(); }, Patience));
    Frames(2);
    EXPECT_EQ(Showing<G02_DetailPage>(Keys::View_G02_GameDetail), detail);
    EXPECT_FALSE(Host());
    EXPECT_FALSE(ScorePage());
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FALSE(IconManager::PlayingCamera()) << "the camera is closed";
    const QSizeF reference = Screen::Instance().referenceResolution();
    EXPECT_LT(reference.width(), reference.height()) << "the details stand upright";

    // The same page, for the next game: it reads that game's score.
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ASSERT_NO_FATAL_FAILURE(Calibrate());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(20));
    EXPECT_EQ(ScorePage()->wallComingScoreManager, ScoreManager::instance);
    EXPECT_EQ(ScorePage()->score.text(), "20");
    emit ScorePage()->closeButton.clicked();
    ASSERT_TRUE(StepUntil([] { return !Loaded(); }, Patience));
    EXPECT_TRUE(Showing<G02_DetailPage>(Keys::View_G02_GameDetail));
}

} // namespace
