#include "demo/camera/SimulatedCamera.h"
#include "demo/hand/PerformerHand.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/input/InputHelper.h"
#include "games/input/ShowPosePoint.h"
#include "games/kit/AudioManager.h"
#include "games/kit/GameWorld.h"
#include "games/kit/ScorePromptText.h"
#include "games/reaction/ReactionFlowManager.h"
#include "games/reaction/ReactionFlowPanels.h"
#include "games/records/SaveHelper.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QLineF>

using namespace ReactionFlow;

namespace {

constexpr auto Scene = "ReactionFlow";

class ReactionFlowGame : public SteppedGames {
protected:
    ReactionFlowGame()
    {
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
        // The rules read the pointers that a test sets; a camera would overwrite them.
        Devices::Install<Camera, SimulatedCamera>();
        Performer().present = false;
        Screen::Instance().setReferenceResolution({1920, 1080});
        InputHelper::LandmarkList.clear();
    }

    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }
    static ReactionFlowManager& Game() { return *ReactionFlowManager::Instance(); }
    static GamePanel& Panel() { return *GetComponent<GamePanel>(FindObject("GamePanel")); }

    void LoadGame(const QString& scene = Scene)
    {
        SceneManager::Instance().LoadScene(scene, LoadSceneMode::Additive);
        Frames();
        ASSERT_TRUE(ReactionFlowManager::Instance());
    }

    /// Steps frames until the condition holds, for at most that much game time.
    bool FramesUntil(const std::function<bool()>& condition, float seconds = 10)
    {
        for (int frame = 0; !condition(); ++frame) {
            if (frame * FrameTime > FromSeconds(seconds))
                return false;
            Frames();
        }
        return true;
    }

    /// The count-down, until the first round is shown.
    void StartPlaying()
    {
        ASSERT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); })) << "no first round";
    }

    /// Puts the index fingers on the screen points; none: that hand is out of the picture.
    static void Fingers(std::optional<QPointF> left, std::optional<QPointF> right)
    {
        // Every other landmark lies far outside the board.
        NormalizedLandmarkList landmarks(PoseLandmarkCount, NormalizedLandmark{-3, -3, 0, 1, 1});
        const auto place = [](EPosePoint point, QPointF screen) {
            const QPointF at = InputHelper::LandmarkForScreenPoint(screen, *InputHelper::RectTransform,
                                                                   InputHelper::FilpX, InputHelper::FlipY);
            return std::pair{int(point), NormalizedLandmark{float(at.x()), float(at.y()), 0, 1, 1}};
        };
        for (const auto& [point, screen] :
             {std::pair{EPosePoint::left_index, left}, {EPosePoint::right_index, right}}) {
            if (screen) {
                const auto [index, landmark] = place(point, *screen);
                landmarks[std::size_t(index)] = landmark;
            }
        }
        InputHelper::LandmarkList = landmarks;
    }
    static void Nobody() { InputHelper::LandmarkList.clear(); }

    static CirclePoint* Circle(int number)
    {
        for (const QPointer<CirclePoint>& circle : Game().ShowingPoints()) {
            if (circle && circle->order == number)
                return circle;
        }
        return nullptr;
    }
    static QPointF CentreOf(const QQuickItem& item)
    {
        return item.mapToScene(QPointF(item.width(), item.height()) / 2);
    }

    /// One frame with the right finger on the circle of that number, then the fingers leave.
    void Touch(int number)
    {
        CirclePoint* const circle = Circle(number);
        ASSERT_TRUE(circle) << "no circle " << number;
        Fingers(std::nullopt, CentreOf(*circle->item()));
        Frames();
        Nobody();
    }

    /// Touches the round's circles in order and waits for the next round.
    void ClearRound()
    {
        const int count = int(Game().ShowingPoints().size());
        for (int number = 1; number <= count; ++number)
            Touch(number);
        ASSERT_TRUE(Game().ShowingPoints().empty());
        ASSERT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); }, 1.5f));
    }

    /// The numbers of the circles shown, in their order.
    static std::vector<int> Shown()
    {
        std::vector<int> numbers;
        for (const QPointer<CirclePoint>& circle : Game().ShowingPoints())
            numbers.push_back(circle ? circle->order : -1);
        return numbers;
    }

    /// The texts of the score pop-ups that are showing.
    static QStringList Prompts()
    {
        QStringList texts;
        for (Behaviour* behaviour : AllBehaviours()) {
            if (auto* prompt = dynamic_cast<ScorePromptText*>(behaviour); prompt && prompt->item()->isVisible())
                texts << prompt->text();
        }
        return texts;
    }

    /// Until the pop-ups of earlier touches have gone.
    void PromptsGone()
    {
        ASSERT_TRUE(FramesUntil([] { return Prompts().isEmpty(); }, 1.1f));
    }

    int Plays(const QString& sound) const
    {
        const QString path = Assets::Instance().Path(AssetKind::File, AudioManager::SoundsPath + sound);
        return int(std::ranges::count(played->played, path, &SimulatedSoundPlayer::Played::path));
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
};

} // namespace

TEST_F(ReactionFlowGame, RoundsGrowWhenClearedInOrderAndTheScoreIsTheSumOfTheNumbers)
{
    LoadGame();
    EXPECT_GE(Game().PresetPoints().size(), std::size_t(ReactionFlowManager::MaxPointsCount));
    EXPECT_EQ(Panel().timeText(), "01:30");
    EXPECT_EQ(Panel().scoreText(), "0");
    const float start = Time::Now();
    StartPlaying();
    EXPECT_NEAR(Time::Now() - start, 4, 0.05f) << "a second after the count-down's go";
    EXPECT_EQ(Shown(), (std::vector{1, 2}));

    // Circles of a round lie at distinct places.
    const QPointF first = CentreOf(*Circle(1)->item());
    const QPointF second = CentreOf(*Circle(2)->item());
    EXPECT_GT(QLineF(first, second).length(), 2 * CirclePoint::HitRadius * 8);

    ClearRound();
    EXPECT_EQ(Game().Player()->Score, 3);
    ASSERT_EQ(Shown(), (std::vector{1, 2, 3}));

    // The round of three, in order: +1, +2, +3, and a round of four a second later.
    PromptsGone();
    const int secondsLeft = Game().CurLastTime();
    Touch(1);
    Touch(2);
    EXPECT_EQ(Shown(), (std::vector{3}));
    Touch(3);
    const float cleared = Time::Now();
    EXPECT_EQ(Game().Player()->Score, 3 + 6);
    EXPECT_EQ(Prompts(), (QStringList{"+1", "+2", "+3"}));
    EXPECT_EQ(Plays(AudioManager::ClearPoint), 5);
    EXPECT_EQ(Plays(AudioManager::ClearWrongPoint), 0);
    EXPECT_EQ(Game().CurPointNumber(), 4);
    // The score on the panel moves with the clock's ticks only.
    ASSERT_EQ(Game().CurLastTime(), secondsLeft) << "the touches fell between two ticks";
    EXPECT_EQ(Panel().scoreText(), "3");

    ASSERT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); }, 1.2f));
    EXPECT_NEAR(Time::Now() - cleared, 1, 0.03f) << "the pause between rounds";
    EXPECT_EQ(Shown(), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(Panel().scoreText(), "9") << "the clock ticked in the pause";
}

TEST_F(ReactionFlowGame, AWrongTouchCostsItsNumberEndsTheRoundAndTakesACircleAway)
{
    LoadGame();
    StartPlaying();
    ClearRound();
    ASSERT_EQ(Game().Player()->Score, 3);
    ASSERT_EQ(Shown(), (std::vector{1, 2, 3}));
    const QPointer<CirclePoint> one = Circle(1);
    const QPointer<CirclePoint> three = Circle(3);

    PromptsGone();
    Touch(2);
    EXPECT_EQ(Game().Player()->Score, 1);
    EXPECT_TRUE(Game().ShowingPoints().empty());
    EXPECT_FALSE(one->item()->isVisible());
    EXPECT_FALSE(three->item()->isVisible());
    EXPECT_EQ(Prompts(), QStringList{"-2"});
    EXPECT_EQ(Plays(AudioManager::ClearWrongPoint), 1);
    EXPECT_GT(Panel().flash(), 0) << "the red flash";
    EXPECT_TRUE(FramesUntil([] { return Panel().shake() != 0; }, 0.1f)) << "the shake";
    EXPECT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); }, 1.1f));
    EXPECT_EQ(Shown(), (std::vector{1, 2}));
    EXPECT_EQ(Panel().shake(), 0);

    // A wrong touch never takes the score below 0, nor the round below two circles.
    PromptsGone();
    Touch(2);
    EXPECT_EQ(Game().Player()->Score, 0);
    EXPECT_EQ(Prompts(), QStringList{"-2"});
    EXPECT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); }, 1.1f));
    EXPECT_EQ(Shown(), (std::vector{1, 2}));
    EXPECT_EQ(Game().PointHitNumber(), (std::array{1, 1, 0, 0, 0, 0, 0, 0, 0})) << "wrong touches are not counted";
}

TEST_F(ReactionFlowGame, BothHandsOnTheFirstCircleInOneFrameTakeItOnce)
{
    LoadGame();
    StartPlaying();
    int touches = 0;
    QObject::connect(&Game(), &ReactionFlowManager::HitPoint, &Game(), [&touches] { ++touches; });
    const QPointF one = CentreOf(*Circle(1)->item());
    Fingers(one, one);
    Frames(3);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(Game().Player()->Score, 1);
    EXPECT_EQ(Shown(), (std::vector{2}));
    EXPECT_EQ(Prompts(), (QStringList{"+1"}));
    EXPECT_EQ(Plays(AudioManager::ClearPoint), 1);
}

TEST_F(ReactionFlowGame, ARoundRunsOutAfterFiveSecondsAndTheCountStaysBetweenTwoAndNine)
{
    LoadGame();
    StartPlaying();

    // A round of two that runs out: two again, without a sound or a change of score.
    Advance(4.9f);
    EXPECT_EQ(Shown(), (std::vector{1, 2}));
    EXPECT_NEAR(Circle(1)->fill(), 0.98f, 0.01f) << "the ring shows the time gone";
    ASSERT_TRUE(FramesUntil([] { return Game().ShowingPoints().empty(); }, 0.12f));
    EXPECT_NEAR(Game().CirclePointTimer(), 5, 0.03f);
    EXPECT_EQ(Game().CurPointNumber(), 2);
    EXPECT_EQ(Game().Player()->Score, 0);
    EXPECT_EQ(played->played.size(), 1u) << "only the count-down sounded";
    ASSERT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); }, 1.1f));
    EXPECT_EQ(Shown(), (std::vector{1, 2}));

    // Up to nine, which clearing keeps at nine; a round of nine that runs out leaves eight.
    for (int count = 2; count < ReactionFlowManager::MaxPointsCount; ++count)
        ClearRound();
    ASSERT_EQ(Shown(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ClearRound();
    EXPECT_EQ(Game().ShowingPoints().size(), 9u);
    ASSERT_TRUE(FramesUntil([] { return Game().ShowingPoints().empty(); }, 5.1f));
    EXPECT_EQ(Game().CurPointNumber(), 8);
    ASSERT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); }, 1.1f));
    EXPECT_EQ(Game().ShowingPoints().size(), 8u);
    EXPECT_EQ(Game().Player()->Score, 3 + 6 + 10 + 15 + 21 + 28 + 36 + 45) << "rounds of 2 to 9 cleared";
}

TEST_F(ReactionFlowGame, TheGameEndsAfterNinetySecondsWithTheHitsOfEachNumberOnTheSummary)
{
    LoadGame();
    const float start = Time::Now() + 4;
    StartPlaying();
    for (int count = 2; count <= ReactionFlowManager::MaxPointsCount; ++count)
        ClearRound();
    // Only 1 and 2 of the second round of nine.
    ASSERT_EQ(Game().ShowingPoints().size(), 9u);
    Touch(1);
    Touch(2);
    const int score = Game().Player()->Score;
    ASSERT_EQ(score, 3 + 6 + 10 + 15 + 21 + 28 + 36 + 45 + 1 + 2);

    // The markers follow the fingers until the summary shows; this finger is away from every place.
    QQuickItem* const board = InputHelper::RectTransform;
    Fingers(board->mapToScene({20, 1060}), std::nullopt);
    Frames();
    auto* const markers = FindObjectOfType<ShowPosePoint>();
    ASSERT_TRUE(markers);
    ASSERT_EQ(markers->effectCount(), 2) << "one for each hand, seen or not";
    EXPECT_FALSE(ShowPosePoint::Frozen());

    // The time runs out while rounds come and go.
    ASSERT_TRUE(FramesUntil([] { return Game().CurLastTime() == 0; }, 95));
    // Each tick drops what its frame ran past the second, up to a frame.
    EXPECT_GE(Time::Now() - start, 90 - 0.01f);
    EXPECT_LE(Time::Now() - start, 90 * (1 + ToSeconds(FrameTime)) + 0.01f);
    EXPECT_TRUE(Game().ShowingPoints().empty());
    EXPECT_FALSE(Game().GameStarted());
    EXPECT_TRUE(Game().IsShowSummaryPanel());
    EXPECT_FALSE(FindObject("GamePanel"));
    EXPECT_EQ(Game().Player()->Score, score) << "nobody touched anything more";
    const QPointF markerAt = markers->Effects()[0]->position();
    Nobody();
    Advance(2);
    EXPECT_TRUE(Game().ShowingPoints().empty()) << "no round after the end";
    ASSERT_TRUE(ShowPosePoint::Frozen());
    ASSERT_EQ(markers->effectCount(), 2) << "the markers stand still while the summary shows";
    EXPECT_EQ(markers->Effects()[0]->position(), markerAt);

    QQuickItem* const summary = FindObject("SummaryPanel");
    ASSERT_TRUE(summary);
    EXPECT_EQ(GetComponent<::SummaryPanel>(summary)->scoreText.text(), QString::number(score));
    // Text i is of number i + 1: 1 and 2 were taken in all nine rounds, 9 in one.
    EXPECT_EQ(GetComponent<ReactionFlow::SummaryPanel>(summary)->pointHitNumberTexts(),
              (QStringList{"9", "9", "7", "6", "5", "4", "3", "2", "1"}));
    const QList<ReactionFlowGamePlayer> stored = SaveHelper::GetReactionFlowGamePlayers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].Score, score);
}

namespace {

/// A scene of its own with that many places, one beside the other.
QString PlacesScene(int places)
{
    QString children;
    for (int i = 0; i < places; ++i)
        children += QString("Item { x: %1; y: 400; width: 160; height: 160 }\n").arg(200 + i * 400);
    return QString(R"(Item {
        ReactionFlowManager { panels: [game]; presetPointsParent: places }
        GamePoseSetting { poseRectTransform: board; ePosePoints: [19, 20] }
        Item { id: board; anchors.fill: parent; Item { id: places; anchors.fill: parent; %1 } }
        Item { id: game; objectName: "GamePanel"; visible: false }
    })")
        .arg(children);
}

} // namespace

TEST_F(ReactionFlowGame, TheDrawEndsWhenPointersCoverEveryPlaceAndShowsNoMoreCirclesThanPlaces)
{
    AddLayout(AssetKind::Scene, "Covered", PlacesScene(2));
    LoadGame("Covered");
    const std::vector<QPointer<QQuickItem>>& places = Game().PresetPoints();
    ASSERT_EQ(places.size(), 2u);
    Fingers(CentreOf(*places[0]), CentreOf(*places[1]));
    ASSERT_TRUE(FramesUntil([] { return !Game().ShowingPoints().empty(); }));
    ASSERT_EQ(Shown(), (std::vector{1, 2}));
    EXPECT_NE(Circle(1)->item()->position(), Circle(2)->item()->position()) << "distinct places";
    Nobody();

    // A round of three, and of four, with two places has two circles, and says so once.
    const LogCapture log;
    ClearRound();
    ASSERT_EQ(Game().CurPointNumber(), 3);
    EXPECT_EQ(Shown(), (std::vector{1, 2}));
    ClearRound();
    EXPECT_EQ(Game().CurPointNumber(), 4);
    EXPECT_EQ(Shown(), (std::vector{1, 2}));
    EXPECT_EQ(log.Lines().filter("only 2 places").size(), 1);
}

/// In the demo the performer plays the two-handed board with the hand on the side that it aims at.
TEST_F(ReactionFlowGame, TheDemoHandReachesEachSideWithItsOwnHand)
{
    PerformerHand hand(Screen::Instance().Window());
    LoadGame();
    for (const auto& [x, leftArm] : {std::pair{0.3, true}, {0.7, false}}) {
        hand.Fix(QPointF(x, 0.3));
        const std::optional<SimulatedCamera::HandAim> aim = hand.Aim();
        ASSERT_TRUE(aim);
        EXPECT_EQ(aim->leftArm, leftArm) << x;
        EXPECT_TRUE(aim->fingertip);
    }
}

/// The drawn performer before the demo camera reaches every preset place with a finger, read by the real detector,
/// and touches none with the hands hanging.
TEST_F(ReactionFlowGame, ThePerformerReachesEveryPresetPlaceAndTouchesNoneWithTheArmsDown)
{
    Performer().present = true;
    Performer().SetMode({"still"});
    LoadGame();
    const std::vector<QPointer<QQuickItem>>& places = Game().PresetPoints();
    // No touch reaches two circles.
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_GT(QLineF(GameWorld::CentreOf(*places[i], *places[i]->parentItem()),
                             GameWorld::CentreOf(*places[j], *places[j]->parentItem()))
                          .length(),
                      2 * CirclePoint::HitRadius)
                << i << " and " << j;
        }
    }
    const auto touched = [&places] {
        int count = 0;
        for (const QVector3D& pointer : InputHelper::GetTouchPositions())
            count += int(std::ranges::count_if(places, [&pointer](const QPointer<QQuickItem>& place) {
                return CirclePoint::IsHit(*place, pointer.toPointF());
            }));
        return count;
    };
    ASSERT_TRUE(StepUntil([] { return InputHelper::GetTouchPositions().size() == 2; }, std::chrono::minutes(1)));
    for (int frame = 0; frame < 20; ++frame) {
        QCoreApplication::processEvents();
        Frames();
        EXPECT_EQ(touched(), 0) << "frame " << frame;
    }

    Performer().SetMode({"hand"});
    QPointer<QQuickItem> aim;
    Performer().hand = [&aim]() -> std::optional<SimulatedCamera::HandAim> {
        if (!aim || !InputHelper::RectTransform)
            return std::nullopt;
        const QPointF screen = CentreOf(*aim);
        const QPointF share = InputHelper::RectTransform->mapFromScene(screen) / InputHelper::RectTransform->width();
        return SimulatedCamera::HandAim{InputHelper::LandmarkForScreenPoint(screen, *InputHelper::RectTransform,
                                                                            InputHelper::FilpX, InputHelper::FlipY),
                                        share.x() < 0.5, true};
    };
    for (const QPointer<QQuickItem>& place : places) {
        aim = place;
        const bool reached = StepUntil(
            [&place] {
                return std::ranges::any_of(InputHelper::GetTouchPositions(), [&place](const QVector3D& pointer) {
                    return CirclePoint::IsHit(*place, pointer.toPointF());
                });
            },
            std::chrono::minutes(1));
        const QPointF at = place->mapToItem(InputHelper::RectTransform, QPointF(80, 80));
        EXPECT_TRUE(reached) << "the place at " << at.x() / 1920 << ", " << at.y() / 1080;
    }
}

#include "ReactionFlowTest.moc"
