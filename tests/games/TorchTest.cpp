/*
 * Plays the torch game in stepped time, with a simulated camera and sound player, and checks
 * scoring, levels, torch movement, hand markers and the final record. Pointers reach the game
 * through InputHelper's landmark list: a test writes landmarks, steps frames, and the game
 * compares the resulting points with the torch that is out. Some tests call the manager's fire and
 * miss handlers directly to choose the remaining time exactly; others go the whole way through
 * pointer and clock. The game scene has to be loaded first, because the helpers look up the
 * manager and its panel there.
 */
#include "games/torch/Torch.h"
#include "demo/camera/SimulatedCamera.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/input/InputHelper.h"
#include "games/kit/AudioManager.h"
#include "games/kit/GameWorld.h"
#include "games/kit/ScorePromptText.h"
#include "games/records/SaveHelper.h"
#include "games/torch/HandTorch.h"
#include "games/torch/TorchGamePanel.h"
#include "games/torch/TorchManager.h"
#include "games/torch/TorchSummary.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace TorchGame;

namespace {

// Holds the simulated devices and the helpers that find, point at, light and miss torches. The
// reference resolution is fixed at 1920 x 1080, the size the board coordinates in these tests
// assume.
class TorchRun : public SteppedGames {
protected:
    TorchRun()
    {
        // The factory captures the log, which as a member with an initializer exists before this
        // constructor body runs. Whatever player is made from it writes to the log that the tests
        // read.
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
        Devices::Install<Camera, SimulatedCamera>();
        Screen::Instance().setReferenceResolution({1920, 1080});
    }

    /// Loads the game beside the test scene. The pointers are then set by the test alone: the camera's poses stop.
    void LoadGame(const QString& scene = "Torch")
    {
        SceneManager::Instance().LoadScene(scene, LoadSceneMode::Additive);
        Frames(2);
        ASSERT_TRUE(TorchManager::Instance());
        Advance(0.2f);
        // Tracking is stopped before the list is cleared; otherwise the next camera pose would
        // overwrite the landmarks a test sets. The time passed up to here already counts toward
        // the game's count-down.
        InputHelper::StopTrack();
        Nobody();
    }

    // Usable only once LoadGame has succeeded, as it dereferences the instance unchecked.
    static TorchManager& Game() { return *TorchManager::Instance(); }
    // Looked up afresh at each call. It must not be used after the run has ended, when the panel
    // can no longer be found.
    static GamePanel& Panel() { return *GetComponent<GamePanel>(FindObject("GamePanel")); }
    // The torch whose turn it is, which may still be waiting; callers check Out() before relying
    // on it being in view.
    static Torch& TorchOut() { return *Game().Torches()[Game().TorchIndex()]; }

    static void Nobody() { InputHelper::LandmarkList.clear(); }

    /// The left index finger at that window point, every other landmark at the lower middle of the board, far from
    /// any torch.
    static void PointAt(QPointF left, std::optional<QPointF> right = std::nullopt)
    {
        // Converts through the same board and flip settings the game uses, so the landmark maps
        // back to the wanted window point. The resting point at (960, 1060) is near the board's
        // lower edge.
        const QQuickItem& board = *InputHelper::RectTransform;
        const QPointF rest = board.mapToScene({960, 1060});
        const auto landmark = [&board](QPointF screen) {
            const QPointF at =
                InputHelper::LandmarkForScreenPoint(screen, board, InputHelper::FilpX, InputHelper::FlipY);
            return NormalizedLandmark{float(at.x()), float(at.y()), 0, 1, 1};
        };
        InputHelper::LandmarkList.assign(PoseLandmarkCount, landmark(rest));
        // Written after the fill, which has set the whole list to the resting point. Without a
        // second argument the right finger stays at rest and can light nothing by accident.
        InputHelper::LandmarkList[std::size_t(EPosePoint::left_index)] = landmark(left);
        InputHelper::LandmarkList[std::size_t(EPosePoint::right_index)] = landmark(right.value_or(rest));
    }

    static QPointF CentreOnScreen(const Torch& torch)
    {
        const QQuickItem& item = *torch.item();
        return item.mapToScene(QPointF(item.width(), item.height()) / 2);
    }

    /// Steps until the condition holds, for at most that many seconds of game time.
    bool StepFor(float seconds, const std::function<bool()>& condition)
    {
        // The condition is tested before each step, so one that already holds costs no frame.
        // FrameTime counts milliseconds, hence the division. The check after the loop catches a
        // condition met by the last step.
        for (float passed = 0; passed <= seconds; passed += float(FrameTime.count()) / 1000) {
            if (condition())
                return true;
            Frames();
        }
        return condition();
    }

    /// Waits for the next torch and lights it at once, within a frame or two: with 3.8 s or more left it pays 10.
    void LightNext()
    {
        // Five seconds cover the opening count-down of four as well as the slide between torches.
        // A failed assertion leaves just this helper, not the calling test.
        ASSERT_TRUE(StepFor(5, [] { return TorchOut().Out(); }));
        Torch& torch = TorchOut();
        PointAt(CentreOnScreen(torch));
        Frames();
        ASSERT_TRUE(torch.Fired());
        EXPECT_GE(torch.Timer(), 3.8f);
        Nobody();
    }

    /// Lets the torch that is out, or comes out next, go out unlit.
    void MissNext()
    {
        Nobody();
        ASSERT_TRUE(StepFor(5, [] { return TorchOut().Out(); }));
        // The torch is remembered because the turn passes to the next one as soon as this one goes
        // out, after which TorchOut() would name another. The limit of 4.2 s is a little over the
        // 4 s a torch stays out.
        Torch* const torch = &TorchOut();
        ASSERT_TRUE(StepFor(4.2f, [torch] { return torch->DoHiding(); }));
    }

    int Plays(const QString& sound) const
    {
        // The log holds full paths, so the name is resolved through Assets in the same way before
        // counting.
        const QString path = Assets::Instance().Path(AssetKind::File, AudioManager::SoundsPath + sound);
        return int(std::ranges::count(played->played, path, &SimulatedSoundPlayer::Played::path));
    }

    /// The texts of the score pop-ups that are rising now, under the game panel.
    static QStringList PromptsShowing()
    {
        QStringList texts;
        for (QQuickItem* child : Panel().item()->childItems()) {
            if (auto* prompt = GetComponent<ScorePromptText>(child); prompt && child->isVisible())
                texts << prompt->text();
        }
        return texts;
    }

    static int MarkersShowing()
    {
        int count = 0;
        // Adds 1 for a visible child that carries a HandTorch; markers that exist but are hidden
        // do not count.
        for (QQuickItem* child : Game().canvas->childItems())
            count += GetComponent<HandTorch>(child) && child->isVisible();
        return count;
    }

    // Shared between the fixture and the player, so the log stays valid whichever of them goes
    // first.
    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
};

// The cases fit one point plus 2.25 times the remaining seconds, rounded to the nearest whole
// number. With 2 s left, 4.5 is a tie and goes to the even 4, giving 5 points; with 3.5 s left,
// 7.875 becomes 8, giving 9.
TEST(TorchPoints, EarlierPaysMoreAndAHalfGoesToTheEvenNeighbour)
{
    struct Case {
        float remainder;
        int points;
    };
    const Case cases[] = {
        {4, 10}, {3.5f, 9}, {3, 8}, {2, 5}, {1, 3}, {0.01f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TorchManager::TorchPoints(c.remainder), c.points) << c.remainder;
}

TEST_F(TorchRun, FourInARowRaiseTheLevelAndPayTheirPointsAgain)
{
    LoadGame();
    // Records the level-up with its argument, the bonus. The spy also tells the loop when the
    // bonus has been paid.
    QSignalSpy ups(&Game(), &TorchManager::UpLevel);
    Torch* const torch = Game().Torches()[0];
    const struct {
        float remainder;
        int scoreAfter; // 10, 8, 5 and 3 points
    } lit[] = {{4, 10}, {3, 18}, {2, 23}, {1, 26}};
    for (const auto& [remainder, scoreAfter] : lit) {
        Game().OnFireTorch(torch, remainder);
        // The fourth torch raises the level within the same call, so by then the score already
        // includes the bonus and 26 can no longer be seen on its own.
        if (ups.isEmpty()) {
            EXPECT_EQ(Game().Score(), scoreAfter) << remainder;
        }
    }
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(ups[0][0].toInt(), 26);
    // 10 + 8 + 5 + 3 = 26 for the torches, and the same 26 again for the full row.
    EXPECT_EQ(Game().Score(), 52);
    EXPECT_EQ(Game().Level(), 2);
    EXPECT_EQ(Panel().levelText(), "LV2");
    EXPECT_EQ(Panel().levelSlider(), 0);
    EXPECT_TRUE(Game().HistoryScores().isEmpty());
    EXPECT_EQ(Game().Leve1ScoreNumber, 4) << "the fourth torch was lit at level 1";
    EXPECT_EQ(Plays(AudioManager::UpLevel), 1);
    EXPECT_TRUE(PromptsShowing().contains("+26")) << PromptsShowing().join(' ').toStdString();
}

TEST_F(TorchRun, AMissLosesALevelAndThePendingBonusButNeverGoesBelowTheFirst)
{
    LoadGame();
    Torch* const torch = Game().Torches()[0];
    for (int i = 0; i < 4; ++i)
        Game().OnFireTorch(torch, 4);
    ASSERT_EQ(Game().Level(), 2);
    for (int i = 0; i < 3; ++i)
        Game().OnFireTorch(torch, 3);
    // Four torches at 10 make 40, doubled by the bonus to 80; three more at 3 s left add 8 each.
    // Three of the four needed fill the bar to 0.75.
    EXPECT_EQ(Game().Score(), 80 + 24);
    EXPECT_FLOAT_EQ(Panel().levelSlider(), 0.75f);

    // The miss drops the level and forgets the three pending scores, but takes no points. The next
    // torch therefore starts a new row, and the history holds its 10 alone.
    Game().OnMissTorch(torch);
    EXPECT_EQ(Game().Level(), 1);
    EXPECT_EQ(Game().Experience(), 0);
    EXPECT_EQ(Panel().levelText(), "LV1");
    EXPECT_EQ(Panel().levelSlider(), 0);
    Game().OnFireTorch(torch, 4);
    EXPECT_EQ(Game().Score(), 104 + 10) << "the three were not paid a second time";
    EXPECT_EQ(Game().HistoryScores(), QList<int>{10});

    // At level 1 there is nothing to lose, yet the panel still counts the miss, so the counter
    // reaches 2 while the level stays.
    Game().OnMissTorch(torch);
    EXPECT_EQ(Game().Level(), 1);
    EXPECT_EQ(Panel().levelsLost(), 2) << "the bar shakes at each miss";
}

TEST_F(TorchRun, AtTheTopLevelATorchPaysDoubleWithAPopUpAtTheTorchAndAtTheBar)
{
    LoadGame();
    Torch* const torch = Game().Torches()[0];
    // Three rows of four climb from level 1 to level 4, the top.
    for (int i = 0; i < 12; ++i)
        Game().OnFireTorch(torch, 4);
    ASSERT_EQ(Game().Level(), 4);
    EXPECT_EQ(Panel().levelText(), "MAX");
    Advance(1.2f); // The earlier pop-ups are gone.
    const int before = Game().Score();

    // The 6 points are paid twice at once, 12 in all, instead of waiting for a row of four. So
    // neither level nor experience moves, and the two pop-ups carry 6 each.
    Game().OnFireTorch(torch, 2.2f); // 2.25 x 2.2 = 4.95: 6 points
    EXPECT_EQ(Game().Score(), before + 12);
    EXPECT_EQ(Game().Leve4ScoreNumber, 1);
    EXPECT_EQ(PromptsShowing(), (QStringList{"+6", "+6"}));
    EXPECT_EQ(Game().Level(), 4) << "no level above the top";
    EXPECT_EQ(Game().Experience(), 0);
}

TEST_F(TorchRun, ATorchComesOutAfterTheCountDownFlashesInItsLastSecondAndGoesOutWithSmoke)
{
    LoadGame();
    for (Torch* torch : Game().Torches()) {
        EXPECT_FALSE(torch->Active());
        // Waiting beyond its edge of the board, out of sight.
        const QRectF shown = torch->item()->mapRectToItem(Game().canvas, torch->item()->boundingRect());
        EXPECT_FALSE(shown.intersects(Game().canvas->boundingRect())) << torch->ShowedX();
    }
    // With the time spent in LoadGame this comes to about 3.7 s, still inside the count-down of 4
    // s.
    Advance(3.5f);
    EXPECT_FALSE(Game().Torches()[0]->Active());
    Torch& first = *Game().Torches()[0];
    ASSERT_TRUE(StepFor(0.6f, [&first] { return first.Out(); })) << "4 s after the count-down began";
    EXPECT_EQ(first.AnchoredPosition().x(), first.ShowedX());
    EXPECT_GE(first.AnchoredPosition().y(), first.minHeight);
    EXPECT_LE(first.AnchoredPosition().y(), first.maxHeight);
    // Its place lies within both hands' reach, and off the face.
    const QPointF share(first.item()->mapToItem(Game().canvas, first.item()->boundingRect().center()).x() / 1920,
                        first.item()->mapToItem(Game().canvas, first.item()->boundingRect().center()).y() / 1080);
    EXPECT_TRUE(share.x() >= 0.25 && share.x() <= 0.75 && share.y() >= 0.05 && share.y() <= 0.6) << share.x();
    EXPECT_FALSE(share.x() > 0.45 && share.x() < 0.55);

    // Flashing starts when 3 of the 4 seconds are over: 2.85 s is just before, 3.05 s just after,
    // and 4.05 s is past the end.
    Advance(2.85f);
    EXPECT_FALSE(first.isFlashing());
    Advance(0.2f);
    EXPECT_TRUE(first.isFlashing()) << "in its last second";
    Advance(1);
    EXPECT_FALSE(first.Out());
    EXPECT_EQ(Plays(AudioManager::MissTorch), 1);
    EXPECT_EQ(Game().Level(), 1);
    EXPECT_EQ(Game().misses(), 1);
    EXPECT_EQ(Game().Score(), 0);
    // An unlit torch jumps to its hidden place, the shown x with its sign turned, without sliding.
    // That is why the next torch can already be out in the same check.
    EXPECT_EQ(first.AnchoredPosition().x(), -first.ShowedX()) << "gone at once";
    EXPECT_EQ(Game().TorchIndex(), 1);
    EXPECT_TRUE(Game().Torches()[1]->Out()) << "the next one at once";
}

TEST_F(TorchRun, ALitTorchBurstsSlidesAwayAndTheNextComesOut)
{
    LoadGame();
    ASSERT_TRUE(StepFor(5, [] { return TorchOut().Out(); }));
    Torch& first = TorchOut();
    // A pointer beyond the hit radius lights nothing.
    const QQuickItem& canvas = *Game().canvas;
    // The offsets are given in world units and converted back to the window, so the test does not
    // depend on the window's size. 10.5 units miss and 9.5 hit, which puts the radius between
    // them.
    const QPointF centre = CentreOnScreen(first);
    const QPointF world = GameWorld::ScreenToWorld(canvas, centre);
    PointAt(GameWorld::WorldToScreen(canvas, world + QPointF(10.5, 0)));
    Frames(2);
    EXPECT_FALSE(first.Fired());
    PointAt(GameWorld::WorldToScreen(canvas, world + QPointF(0, 9.5)));
    Frames();
    ASSERT_TRUE(first.Fired());
    EXPECT_TRUE(first.fireOn());
    EXPECT_EQ(first.fires(), 1);
    EXPECT_EQ(Plays(AudioManager::FireTorch), 1);
    EXPECT_EQ(Game().Score(), 10);
    EXPECT_EQ(Panel().scoreText(), "10");
    EXPECT_EQ(PromptsShowing(), QStringList{"+10"});
    // The pointer stays on the torch during these frames, so a torch that could be lit repeatedly
    // would raise the score again.
    Frames(5);
    EXPECT_EQ(Game().Score(), 10) << "a lit torch is lit once";

    Nobody();
    // The torch moves only after the wait, so at this point it must still stand at its shown
    // place.
    Advance(0.3f);
    EXPECT_NEAR(first.AnchoredPosition().x(), first.ShowedX(), 1e-3) << "it waits half a second";
    // Then slides out in (|showedX| + 100) x 2 ms.
    const float slide = (std::abs(first.ShowedX()) + 100) * 0.002f;
    // Ends the wait and lands about halfway through the slide, where the torch is hiding but still
    // active. A torch shown at x = -400, for instance, would slide for (400 + 100) x 2 ms = 1 s.
    Advance(0.1f + slide / 2);
    EXPECT_TRUE(first.DoHiding());
    EXPECT_TRUE(first.Active());
    EXPECT_NE(first.AnchoredPosition().x(), first.ShowedX());
    Advance(slide / 2 + 0.1f);
    EXPECT_FALSE(first.Active());
    EXPECT_FALSE(first.fireOn());
    EXPECT_EQ(first.AnchoredPosition().x(), -first.ShowedX());
    EXPECT_EQ(Game().TorchIndex(), 1);
    EXPECT_TRUE(TorchOut().Out());
}

TEST_F(TorchRun, OnlyThePointersSeenNowCarryATorchAndLightOne)
{
    LoadGame();
    Advance(4);
    Torch& first = TorchOut();
    ASSERT_TRUE(first.Out());
    // Both hands, the left one beside the torch.
    const QPointF centre = CentreOnScreen(first);
    PointAt(centre + QPointF(0, 200), centre + QPointF(0, 400));
    Frames();
    EXPECT_EQ(MarkersShowing(), 2);
    // Nobody is seen: the markers go, and none lights the torch where the hand was last.
    Nobody();
    Frames();
    EXPECT_EQ(MarkersShowing(), 0);
    EXPECT_TRUE(Panel().HandFX().empty());
    // Moves the torch onto the spot where the left hand was last seen. A pointer kept from that
    // earlier frame would light it now.
    first.item()->setPosition(first.item()->position() + QPointF(0, 200));
    Frames(3);
    EXPECT_FALSE(first.Fired());

    // More pointers than markers: the markers are made anew, and the ones they replace are let go.
    PointAt(centre + QPointF(0, 600));
    Frames();
    // A third tracked point needs more markers than the two made so far. It lies at the resting
    // point, as PointAt does not place it separately.
    InputHelper::EPosePoints = {EPosePoint::left_index, EPosePoint::right_index, EPosePoint::nose};
    Frames();
    EXPECT_EQ(MarkersShowing(), 3);
    // The markers lean outward.
    const QQuickItem& marker = *Panel().HandFX()[0]->item();
    // The first marker belongs to the left finger, which shares the torch's x, so the side of the
    // window the torch stands on decides the lean.
    EXPECT_EQ(marker.rotation(), centre.x() <= Screen::Instance().Window().width() / 2 ? -30 : 30);
}

TEST_F(TorchRun, WithOneTorchTheSameTorchComesOutEachTime)
{
    // A list of one makes the next torch the same torch, so it has to be reset fully before it
    // comes out again. Equal minimum and maximum heights fix its place and leave nothing to
    // chance.
    AddLayout(AssetKind::Scene, "OneTorch", R"(Item {
        width: 1920; height: 1080
        TorchManager { canvas: board; panels: [panel]; torches: [stand.torch] }
        GamePoseSetting { poseRectTransform: board; ePosePoints: [19] }
        Item {
            id: panel; objectName: "GamePanel"; width: 1920; height: 1080
            TorchGamePanel {}
            TorchStand { id: stand; x: 600 - width / 2; torch.minHeight: 600; torch.maxHeight: 600 }
        }
        Item { id: board; width: 1920; height: 1080 }
    })");
    LoadGame("OneTorch");
    Torch& only = *Game().Torches()[0];
    LightNext();
    ASSERT_TRUE(StepFor(3, [&only] { return only.Out(); })) << "again after it was lit";
    EXPECT_EQ(Game().TorchIndex(), 0);
    EXPECT_NEAR(only.AnchoredPosition().x(), only.ShowedX(), 1e-3);
    ASSERT_TRUE(StepFor(4.2f, [] { return Game().misses() == 1; }));
    // The miss and the new appearance fall in the same step, so the torch is already out again and
    // its timer stands at the full time.
    EXPECT_TRUE(only.Out()) << "again after it went out";
    EXPECT_FLOAT_EQ(only.Timer(), TorchManager::TourShowTime) << "with its full time";
}

TEST_F(TorchRun, AWholeRunEndsWithTheSummaryTheLevelCountersAndTheStoredRecord)
{
    LoadGame();
    // Fixes the random sequence, so that the torches take the same places in each run of this
    // test.
    Random::Seed(7);
    // Level 1: four torches, 40 points and 40 as bonus.
    for (int i = 0; i < 4; ++i)
        LightNext();
    EXPECT_EQ(Game().Score(), 80);
    MissNext();
    EXPECT_EQ(Game().Level(), 1);
    // Levels 1, 2 and 3 again, and two torches at the top level, at double points.
    for (int i = 0; i < 14; ++i)
        LightNext();
    EXPECT_EQ(Game().Level(), 4);
    // The miss left 80 points and level 1. Twelve torches then complete three levels at 40 + 40
    // points each, 240 in all, and two at the top level pay 20 each: 360. Level 1 was played
    // twice, so its counter reaches 8.
    EXPECT_EQ(Game().Score(), 80 + 3 * 80 + 2 * 20);
    EXPECT_EQ(Game().Leve1ScoreNumber, 8);
    EXPECT_EQ(Game().Leve2ScoreNumber, 4);
    EXPECT_EQ(Game().Leve3ScoreNumber, 4);
    EXPECT_EQ(Game().Leve4ScoreNumber, 2);
    EXPECT_LT(Game().CurLastTime(), 60);
    ASSERT_GT(Game().CurLastTime(), 0) << "played within the time";

    // The rest of the time the torches go out unlit, which costs levels but no points.
    ASSERT_TRUE(StepFor(62, [] { return Game().CurLastTime() == 0; }));
    // Proves that torches really went out unlit in the remaining time; the score read from the
    // summary below must still be 360.
    EXPECT_LT(Game().Level(), 4);
    EXPECT_TRUE(FindObject("GamePanel"));
    // The game panel stays for about a second after the time is up, and then the summary takes its
    // place. From here on Panel() has nothing to find.
    Advance(1.05f);
    EXPECT_FALSE(FindObject("GamePanel"));
    ASSERT_TRUE(FindObject("SummaryPanel"));
    Frames();
    EXPECT_TRUE(MarkersShowing() == 0);

    QQuickItem* const summary = FindObject("SummaryPanel");
    const auto* counters = GetComponent<TorchSummary>(summary);
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->Leve1ScoreNumberText.text(), "8");
    EXPECT_EQ(counters->Leve2ScoreNumberText.text(), "4");
    EXPECT_EQ(counters->Leve3ScoreNumberText.text(), "4");
    EXPECT_EQ(counters->Leve4ScoreNumberText.text(), "2");
    EXPECT_EQ(GetComponent<SummaryPanel>(summary)->scoreText.text(), "360");

    // Showing the summary has stored the run, so the list holds this single record with the final
    // score.
    const QList<TorchGamePlayer> stored = SaveHelper::GetTorchGamePlayers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].Score, 360);
}

} // namespace
