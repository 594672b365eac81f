/*
 * Plays the mole scene through the same input path as a person would use. A test writes body
 * landmarks for chosen window points, steps some frames, and then reads the score, hearts,
 * pop-ups, panels, stored records and logged sounds. Several tests also set the game's fields
 * directly to reach a rare state without playing up to it. The last group does the same with one
 * dwell button in a small layout. Landmarks stay in place until they are replaced or cleared, so a
 * test that wants a single strike has to take the hands away.
 */
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/input/InputHelper.h"
#include "games/kit/AudioManager.h"
#include "games/kit/GameWorld.h"
#include "games/launcher/ProgressButton.h"
#include "games/mole/MoleGame.h"
#include "games/records/SaveHelper.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>

using namespace MoleGame;

namespace {

/// The mole scene of the app, played by pointers that the test places.
class Mole : public SteppedGames {
protected:
    Mole()
    {
        // The simulated player and the reference resolution are in place before the scene loads,
        // so the scene meets both from its first frame on.
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
        Screen::Instance().setReferenceResolution({1920, 1080});
        SceneManager::Instance().LoadScene("Mole", LoadSceneMode::Additive);
        Frames(2);
    }

    static MoleGameManager& Game() { return *MoleGameManager::Instance(); }

    int Plays(const QString& sound) const
    {
        // The log keeps full paths, so the sound's name is resolved to its asset path before the
        // plays are compared with it.
        const QString path = Assets::Instance().Path(AssetKind::File, AudioManager::SoundsPath + sound);
        return int(std::ranges::count(played->played, path, &SimulatedSoundPlayer::Played::path));
    }

    /// The right hand (the first pointer) and the left one at those window points.
    static void Point(QPointF right, QPointF left = {4, 4})
    {
        // An ASSERT returns only from this helper, not from the test that called it, and it
        // compiles here only because the function returns void.
        ASSERT_TRUE(InputHelper::RectTransform);
        // All landmarks start at the middle, and two are then replaced. The left hand is in the
        // list even when a test names only the right one; it then rests near the window's corner.
        NormalizedLandmarkList list(std::size_t(PoseLandmarkCount), NormalizedLandmark{0.5f, 0.5f, 0.3f, 1, 1});
        const auto place = [&list](EPosePoint point, QPointF screen) {
            // This runs the input's mapping backwards, with the same rectangle and mirror flags
            // that the game uses, so that the game's own conversion arrives at the wanted window
            // point.
            const QPointF at = InputHelper::LandmarkForScreenPoint(screen, *InputHelper::RectTransform,
                                                                   InputHelper::FilpX, InputHelper::FlipY);
            list[std::size_t(point)] = {float(at.x()), float(at.y()), 0.3f, 1, 1};
        };
        place(EPosePoint::right_index, right);
        place(EPosePoint::left_index, left);
        InputHelper::LandmarkList = list;
    }
    // An empty list stands for no person in view, which is different from hands that rest away
    // from the holes.
    static void Nobody() { InputHelper::LandmarkList.clear(); }

    /// The character of the layout that draws that object.
    static QQuickItem* Character(const HoleObj* object)
    {
        const Hole* const hole = object->hole();
        if (!hole || !hole->item())
            return nullptr;
        // The search goes through all descendants and compares their obj property with the object.
        // Null means that no item of the layout draws it.
        for (QQuickItem* const item : hole->item()->findChildren<QQuickItem*>()) {
            if (item->property("obj").value<HoleObj*>() == object)
                return item;
        }
        return nullptr;
    }

    // The hit point is in game units, so it is converted through the hole's own item to the window
    // point where a hand has to be.
    static QPointF OnHole(const Hole& hole) { return GameWorld::WorldToScreen(*hole.item(), hole.HitPointWorld()); }

    /// A free hole with that object out and strikable.
    Hole& ShowNow(HoleObjType type)
    {
        // Both conditions are needed. A hole with ReadyShow set is still hiding but already has an
        // object on its way, and the game fills holes by itself while the tests run.
        const auto free =
            std::ranges::find_if(Game().holes, [](const Hole* hole) { return hole->IsHiding && !hole->ReadyShow; });
        EXPECT_NE(free, Game().holes.end());
        Hole& hole = **free;
        hole.Show(type);
        // Out once the hole's last object has gone and this one has come up.
        for (int frame = 0; frame < 100 && !hole.curHoleObj->IsShowing(); ++frame)
            Frames();
        // The loop stops after 100 frames, so an object that never comes out fails here instead of
        // hanging the test.
        EXPECT_TRUE(hole.curHoleObj && hole.curHoleObj->IsShowing());
        return hole;
    }

    /// Strikes the hole with both hands in one frame, then takes them away.
    void Strike(const Hole& hole)
    {
        Point(OnHole(hole), OnHole(hole));
        Frames();
        // Without this the hands would stay over the hole and strike the next object to come out
        // there.
        Nobody();
    }

    static QStringList Prompts()
    {
        QStringList shown;
        // The pool keeps hidden pop-ups in its list, so only the visible ones count. Their texts
        // come in pool order, not in the order in which they appeared.
        for (const QPointer<QQuickItem>& item : Game().scorePromptPool->Items()) {
            if (item && item->isVisible())
                shown << InventoryPool<MoleScorePromptText>::Component(item)->text();
        }
        return shown;
    }

    static int HeartIconsShown()
    {
        const auto* panel = GetComponent<GamePanel>(FindObject("GamePanel"));
        return int(std::ranges::count_if(panel->hearts, &QQuickItem::isVisible));
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
};

TEST(MoleRules, TheBusyHoleTargetFollowsTheSecondsPlayed)
{
    struct Case {
        int played, current, target;
    };
    // Each step comes just after a limit and not on it: 5 s played keeps a target of 1 and 6 s
    // gives 2; 30 s keeps 2 and 31 s gives 3; 60 s keeps 3 and 61 s gives 4. Between the limits
    // the current target is returned unchanged.
    for (const Case& c :
         {Case{0, 1, 1}, {5, 1, 1}, {6, 1, 2}, {29, 2, 2}, {30, 2, 2}, {31, 2, 3}, {60, 3, 3}, {61, 3, 4}, {119, 4, 4}})
        EXPECT_EQ(MoleGameManager::BusyTarget(c.played, c.current), c.target) << c.played << " s played";
}

TEST_F(Mole, OnlyBrownMolesComeInTheFirstTwentySecondsThenRedOnesJoinTheDraw)
{
    Nobody();
    // The count-down takes 4 s, so play is about 0.1 s old after this. The other tests of the
    // scene begin in the same way.
    Advance(4.1f);
    ASSERT_TRUE(Game().GameStarted());
    EXPECT_EQ(Plays(AudioManager::MoleGameStart), 1);
    QSet<HoleObjType> seen;
    int busiest = 0;
    // Steps single frames instead of one long advance, because an object that came and went in
    // between would otherwise be missed. It stops a second short of the change at 20 s.
    while (Game().CurPlayedTime() < 19) {
        Frames();
        int busy = 0;
        for (const Hole* hole : std::as_const(Game().holes)) {
            if (hole->CurObjType != HoleObjType::None)
                seen << hole->CurObjType;
            // A hole is busy from the moment it is chosen, before anything can be seen, so
            // ReadyShow counts as well.
            busy += !hole->IsHiding || hole->ReadyShow;
        }
        busiest = std::max(busiest, busy);
    }
    EXPECT_EQ(seen, QSet{HoleObjType::NormalMole});
    EXPECT_GE(busiest, 2) << "two holes from 6 s on, and one more every 3 s";
    EXPECT_GT(Plays(AudioManager::ShowNormalMole), 3);
    EXPECT_EQ(Plays(AudioManager::RedMoleWarning), 0);

    Advance(1.5f);
    // The loop ended at 19 s, so play is now past 20 s. Calling the draw directly fills the pool
    // at once, without waiting for the game's next turn.
    Game().DrawType();
    EXPECT_EQ(std::ranges::count(Game().holeObjTypePool, HoleObjType::NormalMole), 50);
    EXPECT_EQ(std::ranges::count(Game().holeObjTypePool, HoleObjType::BadMole), 30);
    EXPECT_EQ(std::ranges::count(Game().holeObjTypePool, HoleObjType::Heart), 0) << "all three hearts are left";
    Game().player1->Hearts = 2;
    Game().DrawType();
    // The pool holds each type as many times as its weight. Hearts join it only when the player
    // has lost one, here by setting the count to 2.
    EXPECT_EQ(std::ranges::count(Game().holeObjTypePool, HoleObjType::Heart), 20);
}

TEST_F(Mole, ABrownMoleStruckByBothHandsCountsOnceWithItsPopUp)
{
    Nobody();
    Advance(4.1f);
    Hole& hole = ShowNow(HoleObjType::NormalMole);
    Strike(hole);
    // Both hands were on the mole in one frame, and the first hit uses it up; counting each hand
    // would give 20.
    EXPECT_EQ(Game().player1->Score, 10);
    EXPECT_EQ(Game().HitMoleNumber, 1);
    EXPECT_EQ(Plays(AudioManager::HitMole), 1);
    EXPECT_EQ(Prompts(), QStringList{"+10"});
    EXPECT_EQ(hole.curHoleObj->state(), HoleObj::State::Hit);
    ASSERT_TRUE(Character(hole.curHoleObj));
    EXPECT_TRUE(Character(hole.curHoleObj)->property("dizzy").toBool()) << "drawn as struck";
    Frames();
    EXPECT_EQ(GetComponent<GamePanel>(FindObject("GamePanel"))->scoreText(), "10");

    // Gone into the ground, the hole may be chosen again; its struck mole no longer counts.
    EXPECT_TRUE(hole.IsHiding);
    // The struck mole's hole is released at once, so it can be free while that mole is still the
    // current object. The second strike therefore has to be refused by the object's state.
    EXPECT_FALSE(hole.IsHiting);
    Strike(hole);
    EXPECT_EQ(Game().player1->Score, 10);
}

TEST_F(Mole, APointerOffTheHoleOrAMoleStillComingOutIsNotAHit)
{
    Nobody();
    Advance(4.1f);
    Hole& hole = ShowNow(HoleObjType::NormalMole);
    // The offset is added in game units before the conversion, so half a unit means the same
    // distance at any window scale.
    const auto beside = [&hole](qreal units) {
        return GameWorld::WorldToScreen(*hole.item(), hole.HitPointWorld() + QPointF(units, 0));
    };
    Point(beside(Hole::HitRadius + 0.5));
    Frames();
    EXPECT_EQ(Game().HitMoleNumber, 0) << "just outside the circle";
    Point(beside(Hole::HitRadius - 0.5));
    Frames();
    EXPECT_EQ(Game().HitMoleNumber, 1) << "just inside it";
    Nobody();

    Hole& rising = ShowNow(HoleObjType::NormalMole);
    // Sends the mole down and waits until it is gone, because ShowNow returns only when an object
    // is fully out. Showing it again then lets the test catch it on its way up.
    rising.curHoleObj->Hide();
    Advance(1);
    rising.Show(HoleObjType::NormalMole);
    Point(OnHole(rising));
    Frames();
    EXPECT_EQ(rising.curHoleObj->state(), HoleObj::State::Appearing);
    EXPECT_EQ(Game().HitMoleNumber, 1) << "not yet out";
    // The hand has not moved since the mole began to rise, so the hit has to come from being over
    // the hole and not from entering it.
    Advance(HoleObj::Duration(HoleObj::State::Appearing) + 0.1f);
    EXPECT_EQ(Game().HitMoleNumber, 2) << "out now, and still under the hand";
}

TEST_F(Mole, AnUnstruckMoleGoesBackAfterThreeSecondsAndItsHoleIsFreeAgain)
{
    Nobody();
    Advance(4.1f);
    Hole& hole = ShowNow(HoleObjType::NormalMole);
    // Kept separately, because the mole's own state is read after the hole has already let go of
    // it.
    HoleObj* const mole = hole.curHoleObj;
    Advance(MoleGameManager::MoleShowTime - 0.6f);
    EXPECT_TRUE(mole->IsShowing());
    ASSERT_TRUE(Character(mole));
    EXPECT_EQ(Character(mole)->property("rise").toReal(), 1) << "drawn fully out";
    Advance(0.6f);
    EXPECT_EQ(mole->state(), HoleObj::State::Hiding);
    // The hole lets go as soon as the mole starts down, although the mole itself needs the whole
    // Hiding time before it is Hidden.
    EXPECT_EQ(hole.CurObjType, HoleObjType::None);
    EXPECT_TRUE(hole.IsHiding);
    Advance(HoleObj::Duration(HoleObj::State::Hiding));
    EXPECT_EQ(mole->state(), HoleObj::State::Hidden);
}

TEST_F(Mole, ARedMoleStruckWithFivePointsLeavesNoneAndAHeartLess)
{
    Nobody();
    Advance(4.1f);
    // Three hearts at 0.25 s each take 0.75 s, and 0.1 s is added as a margin.
    Advance(0.25f * 3 + 0.1f);
    EXPECT_EQ(HeartIconsShown(), 3) << "the hearts come one by one after the start";
    Game().player1->Score = 5;
    Strike(ShowNow(HoleObjType::BadMole));
    // The red mole costs 10 points, but the score stops at 0: 5 - 10 gives 0 and not -5. The
    // pop-up still shows the full -10.
    EXPECT_EQ(Game().player1->Score, 0);
    EXPECT_EQ(Game().player1->Hearts, 2);
    // A red mole adds to both counters, so the number of moles struck includes the red ones.
    EXPECT_EQ(Game().HitMoleNumber, 1);
    EXPECT_EQ(Game().HitBadMoleNumber, 1);
    EXPECT_EQ(Prompts(), QStringList{"-10"});
    EXPECT_EQ(Plays(AudioManager::HitBadMole), 1);
    EXPECT_EQ(HeartIconsShown(), 2);

    // A heart brings one back; with all three, one more still counts but adds none.
    Strike(ShowNow(HoleObjType::Heart));
    EXPECT_EQ(Game().player1->Hearts, 3);
    EXPECT_EQ(HeartIconsShown(), 3);
    Strike(ShowNow(HoleObjType::Heart));
    EXPECT_EQ(Game().player1->Hearts, 3);
    // The second heart is counted and heard although the hearts stay at their limit of three.
    EXPECT_EQ(Game().HitHeartNumber, 2);
    EXPECT_EQ(Plays(AudioManager::GetHeart), 2);
    EXPECT_EQ(Game().HitMoleNumber, 1) << "hearts are not moles";
}

TEST_F(Mole, LosingTheLastHeartEndsTheGameAtOnceAndHitsStop)
{
    Nobody();
    Advance(4.1f);
    Game().player1->Hearts = 1;
    Game().player1->Score = 30;
    Hole& first = ShowNow(HoleObjType::BadMole);
    // The first hole is no longer hiding, so this call finds a different one.
    Hole& second = ShowNow(HoleObjType::BadMole);
    int overs = 0;
    QObject::connect(&Game(), &PointerGameManager::GameOver, [&overs] { ++overs; });
    // Both red moles struck in the same frame: the first ends the game.
    Point(OnHole(first), OnHole(second));
    Frames();
    Nobody();
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(Game().GameStarted());
    EXPECT_EQ(Game().player1->Hearts, 0);
    // The end of the game takes effect between the two hands of one frame, so the second red mole
    // is ignored: 30 points lose 10 once, and the hearts do not fall below 0.
    EXPECT_EQ(Game().HitBadMoleNumber, 1);
    EXPECT_EQ(Game().player1->Score, 20);
    const int timeLeft = Game().CurLastTime();
    EXPECT_GT(timeLeft, 100);

    Advance(0.9f);
    // The summary comes 1 s after the end, so it is absent at 0.9 s and present at 1.1 s.
    EXPECT_FALSE(FindObject("SummaryPanel"));
    Advance(0.2f);
    ASSERT_TRUE(FindObject("SummaryPanel"));
    EXPECT_FALSE(FindObject("GamePanel"));
    EXPECT_EQ(Game().player1->Score, 20) << "no hearts to turn into points";
    EXPECT_EQ(Game().CurLastTime(), timeLeft) << "the clock stopped";
    Frames();
    // Read one frame after the summary has appeared. Exactly one record must exist, as a repeated
    // end would store the game twice.
    const QList<MoleGamePlayer> stored = SaveHelper::GetMoleGamePlayers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].Score, 20);
    EXPECT_EQ(stored[0].Hearts, 0);
    EXPECT_EQ(overs, 1);
}

TEST_F(Mole, AtTimeUpTheHeartsLeftTurnIntoPointsOneByOneBeforeTheSummary)
{
    Nobody();
    Advance(4.1f);
    Strike(ShowNow(HoleObjType::NormalMole));
    Strike(ShowNow(HoleObjType::NormalMole));
    Strike(ShowNow(HoleObjType::BadMole));
    ASSERT_EQ(Game().player1->Hearts, 2);
    // Two brown moles and one red one make 10 + 10 - 10 = 10 points, and the red one leaves two
    // hearts to be turned into points.
    ASSERT_EQ(Game().player1->Score, 10);
    bool over = false;
    QObject::connect(&Game(), &PointerGameManager::GameOver, [&over] { over = true; });
    // Runs frame by frame up to the signal, so the waits below are measured from the moment the
    // game ended.
    while (!over)
        Frames();
    EXPECT_EQ(Game().CurPlayedTime(), 120);
    EXPECT_EQ(Game().player1->Score, 10);
    Advance(0.55f);
    EXPECT_EQ(Game().player1->Score, 30) << "the first heart has reached the score";
    Advance(0.2f);
    // Each heart is worth 20 points and starts 0.2 s after the one before. The first has arrived
    // by 0.55 s and the second by 0.75 s, so the score goes from 10 to 30 to 50.
    EXPECT_EQ(Game().player1->Score, 50);
    Advance(0.5f);
    // At 1.25 s the summary is still due; with two hearts it comes at about 0.2 + 0.2 + 1 = 1.4 s.
    EXPECT_FALSE(FindObject("SummaryPanel"));
    Advance(0.2f);
    ASSERT_TRUE(FindObject("SummaryPanel")) << "0.2 s after the last heart began, and 1 s more";
    Frames();

    const auto* counters = FindObjectOfType<MoleSummaryCounters>();
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->HitMoleNumberText(), "3");
    EXPECT_EQ(counters->HitBadMoleNumberText(), "1");
    EXPECT_EQ(counters->HitHeartNumberText(), "0");
    EXPECT_EQ(FindObject("SummaryScore")->property("text").toString(), "50");
    const QList<MoleGamePlayer> stored = SaveHelper::GetMoleGamePlayers();
    ASSERT_EQ(stored.size(), 1);
    // The stored score includes the points from the hearts, while the stored hearts stay at 2, so
    // the conversion does not use them up.
    EXPECT_EQ(stored[0].Score, 50);
    EXPECT_EQ(stored[0].Hearts, 2);
}

TEST_F(Mole, AHoleWithoutTheDrawnObjectStaysFreeAndFullHolesDrawNothing)
{
    Nobody();
    Advance(4.1f);
    Hole& hole = ShowNow(HoleObjType::NormalMole);
    Strike(hole);
    Advance(1);
    hole.holeObjs.removeIf([](const HoleObj* object) { return object->Type == HoleObjType::Heart; });
    hole.Show(HoleObjType::Heart);
    // The request has to be dropped without setting ReadyShow. Otherwise the hole would count as
    // busy and wait for an object that it does not have.
    EXPECT_FALSE(hole.ReadyShow);
    EXPECT_TRUE(hole.IsHiding);

    for (Hole* other : std::as_const(Game().holes)) {
        if (other->IsHiding && !other->ReadyShow)
            other->Show(HoleObjType::NormalMole);
    }
    // An empty pool serves as the trace here: a draw would fill it, as seen in the test of the
    // first twenty seconds. The timer is set to its limit so that the next frame is due to choose
    // a hole.
    Game().holeObjTypePool.clear();
    Game().holeShowObjTimer = MoleGameManager::HoleShowObjInterval;
    Frames();
    EXPECT_TRUE(Game().holeObjTypePool.empty()) << "every hole was busy";
    // The timer starts over even when no hole was free, so the next attempt comes a whole interval
    // later and not in every frame.
    EXPECT_EQ(Game().holeShowObjTimer, 0);
}

TEST_F(Mole, HandMarkersFollowThePointersThatAreThere)
{
    const auto shownMarkers = [] {
        QList<QQuickItem*> shown;
        for (QQuickItem* marker : Game().canvas->childItems()) {
            // Markers that are not in use may stay on the canvas hidden, so only the visible ones
            // are counted.
            if (marker->isVisible() && marker->objectName() == "HandMarker")
                shown << marker;
        }
        return shown;
    };
    Nobody();
    Frames();
    EXPECT_TRUE(shownMarkers().isEmpty());
    Point({600, 300}, {1300, 500});
    Frames();
    const QList<QQuickItem*> markers = shownMarkers();
    ASSERT_EQ(markers.size(), 2);
    // Half the marker's size is its centre in its own coordinates; mapping that to the scene gives
    // the point that has to match the hand.
    const QPointF centre = markers[0]->mapToScene(QPointF(markers[0]->width(), markers[0]->height()) / 2);
    EXPECT_NEAR(centre.x(), 600, 1);
    EXPECT_NEAR(centre.y(), 300, 1);
    Nobody();
    Frames();
    EXPECT_TRUE(shownMarkers().isEmpty()) << "nobody is seen";
    Point({600, 300});
    Frames();
    // Only the right hand is named, but the left one still rests in its default corner, so two
    // markers are right and four would mean that old ones had stayed.
    EXPECT_EQ(shownMarkers().size(), 2) << "the same two again, none left behind";
}

/// A dwell button alone on a board, and a pointer that the test moves.
class Dwell : public SteppedGames {
protected:
    Dwell()
    {
        Screen::Instance().setReferenceResolution({1920, 1080});
        // The button covers x from 200 to 600 and y from 200 to 400 of a board that fills the
        // reference resolution, so a pointer can be placed inside or outside it by plain numbers.
        AddLayout(AssetKind::Scene, "Dwell", R"(Item {
            width: 1920; height: 1080
            Item { id: board; objectName: "Board"; width: 1920; height: 1080 }
            GamePoseSetting { poseRectTransform: board; ePosePoints: [20] }
            Item { objectName: "Button"; x: 200; y: 200; width: 400; height: 200; ProgressButton {} }
        })");
        SceneManager::Instance().LoadScene("Dwell", LoadSceneMode::Additive);
        Frames(2);
        // Connected after the scene has loaded, because the button does not exist before that.
        QObject::connect(&Button(), &ProgressButton::OnFullOfProgress, [this] { ++fired; });
    }

    static ProgressButton& Button() { return *GetComponent<ProgressButton>(FindObject("Button")); }
    static void PointAt(QPointF screen)
    {
        NormalizedLandmarkList list(std::size_t(PoseLandmarkCount), NormalizedLandmark{0.5f, 0.5f, 0.3f, 1, 1});
        const QPointF at = InputHelper::LandmarkForScreenPoint(screen, *InputHelper::RectTransform, InputHelper::FilpX,
                                                               InputHelper::FlipY);
        list[std::size_t(EPosePoint::right_index)] = {float(at.x()), float(at.y()), 0.3f, 1, 1};
        InputHelper::LandmarkList = list;
    }
    // Local coordinates of the button's centre, mapped to the window, so the point stays inside at
    // any scale.
    static QPointF Inside() { return FindObject("Button")->mapToScene({200, 100}); }

    int fired = 0;
};

TEST_F(Dwell, APointerRestingOnTheButtonFiresItOnceEveryThreeSeconds)
{
    PointAt(Inside());
    Advance(2.9f);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(Button().progressShown());
    // 2.9 s of the 3 s needed fill the button to about 0.97.
    EXPECT_GT(Button().fillAmount(), 0.9f);
    Advance(0.2f);
    EXPECT_EQ(fired, 1);
    Advance(2.5f);
    EXPECT_EQ(fired, 1) << "a new fill starts from 0";
    Advance(0.6f);
    // The pointer has rested for 6.2 s in all, and the second fill, begun after the first at about
    // 3 s, is full at about 6 s.
    EXPECT_EQ(fired, 2);
}

TEST_F(Dwell, LeavingTheButtonEmptiesIt)
{
    PointAt(Inside());
    Advance(2);
    // The x of -20 is measured from the button's left edge, so the pointer is just outside while
    // still on the board.
    PointAt(FindObject("Button")->mapToScene({-20, 100}));
    Frames();
    EXPECT_FALSE(Button().progressShown());
    PointAt(Inside());
    Advance(2);
    // Two stays of 2 s add up to 4 s, so a fill that was merely paused would have fired by now.
    EXPECT_EQ(fired, 0) << "the fill began again";
    InputHelper::LandmarkList.clear();
    Advance(2);
    EXPECT_EQ(fired, 0) << "nobody is seen";
}

TEST_F(Dwell, AHoverAloneFillsNothingAndAShorterStayFiresSooner)
{
    InputHelper::LandmarkList.clear();
    // Calls the hover handler directly while no pointer exists; a hover that was kept would fill
    // the button during the 3.5 s below.
    Button().OnPointerEnter();
    Frames();
    EXPECT_FALSE(Button().mouseStay) << "the hover is cancelled in the next frame";
    Advance(3.5f);
    EXPECT_EQ(fired, 0);

    // The stay time can be changed on a live button, and the next fill already uses it: nothing at
    // 1.4 s, fired by 1.6 s.
    Button().stayTime = 1.5f;
    PointAt(Inside());
    Advance(1.4f);
    EXPECT_EQ(fired, 0);
    Advance(0.2f);
    EXPECT_EQ(fired, 1);
}

} // namespace
