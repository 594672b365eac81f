#include "demo/camera/SimulatedCamera.h"
#include "demo/hand/PerformerHand.h"
#include "games/input/GamePoseSetting.h"
#include "games/input/InputHelper.h"
#include "games/input/ShowPosePoint.h"
#include "games/kit/GameWorld.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "tests/support/SteppedGames.h"

#include <QLineF>
#include <QTest>

namespace {

constexpr auto GameScene = "PoseGame";

/// A board that fills the landscape stage, and what the test adds to the scene.
QString GameLayout(const QString& more)
{
    return R"(Item {
        width: 1920; height: 1080
        Item { id: board; objectName: "Board"; width: 1920; height: 1080 }
        )"
         + more + "\n}";
}

const QString Setting = "GamePoseSetting { poseRectTransform: board; ePosePoints: [20] }";
const QString Markers = R"(ShowPosePoint {
            effectsParent: board
            effect: Component { Rectangle { objectName: "Marker"; width: 40; height: 40 } }
        })";

/// 33 landmarks, each at its own place: number i lies at (i / 40, 1 - i / 40).
NormalizedLandmarkList Landmarks(int count = PoseLandmarkCount)
{
    NormalizedLandmarkList list(std::size_t(count), NormalizedLandmark{});
    for (int i = 0; i < count; ++i)
        list[std::size_t(i)] = {float(i) / 40, 1 - float(i) / 40, 0.3f, 1, 1};
    return list;
}

class PoseInput : public SteppedGames {
protected:
    PoseInput()
    {
        Devices::Install<Camera, SimulatedCamera>();
        Screen::Instance().setReferenceResolution({1920, 1080});
    }

    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }

    void LoadGame(const QString& more)
    {
        AddLayout(AssetKind::Scene, GameScene, GameLayout(more));
        SceneManager::Instance().LoadScene(GameScene, LoadSceneMode::Additive);
        Frames(2);
    }

    static QQuickItem* Board() { return FindObject("Board"); }

    /// Counts the pose events that reach the app over that many frames, with the detector.
    int PoseEventsOver(int frames)
    {
        int events = 0;
        QObject counter;
        GameEntry::Event->Subscribe<OnCatchPoseEvent>(&counter, [&events](const OnCatchPoseEvent&) { ++events; });
        for (int frame = 0; frame < frames; ++frame) {
            QCoreApplication::processEvents();
            Frames();
        }
        GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(&counter);
        return events;
    }
};

int Count(const LogCapture& log, const QString& line)
{
    return int(log.Lines().count(line));
}

} // namespace

TEST_F(PoseInput, TrackingStartsATenthOfASecondAfterTheSceneAndAsksEveryFourthFrame)
{
    LoadGame(Setting);
    EXPECT_EQ(InputHelper::RectTransform, Board());
    EXPECT_EQ(InputHelper::EPosePoints, std::vector{EPosePoint::right_index});
    EXPECT_FALSE(InputHelper::IsTracking);
    Advance(0.1f);
    Frames();
    ASSERT_TRUE(InputHelper::IsTracking);

    {
        const LogCapture log;
        InputHelper::StartTrack();
        EXPECT_EQ(log.Lines(), (QStringList{"start", "is tracking pose"}));
    }
    // Let the camera come up, then count: one routine asks once in four frames, and each answer comes once.
    ASSERT_TRUE(StepUntil([] { return !InputHelper::LandmarkList.empty(); }, std::chrono::minutes(1)));
    EXPECT_EQ(InputHelper::LandmarkList.size(), std::size_t(PoseLandmarkCount));
    EXPECT_TRUE(InputHelper::PhotoSSI);
    const int events = PoseEventsOver(40);
    EXPECT_GE(events, 9);
    EXPECT_LE(events, 11);

    // Unloading the scene disables its setting, which stops tracking and closes the camera; the last pose stays.
    SceneManager::Instance().UnloadScene(GameScene);
    Frames(2);
    EXPECT_FALSE(InputHelper::IsTracking);
    EXPECT_EQ(Performer().playing, 0);
    EXPECT_EQ(InputHelper::LandmarkList.size(), std::size_t(PoseLandmarkCount));
    EXPECT_EQ(InputHelper::RectTransform, nullptr) << "the rectangle went with its scene";
    // Nobody listens any more.
    GameEntry::Event->FireNow(
        OnCatchPoseEvent::Create(Korvato::PhotoSSIPtr(), "00:00:00:000", std::make_shared<PoseTrackingValue>()));
    EXPECT_EQ(InputHelper::LandmarkList.size(), std::size_t(PoseLandmarkCount));
    EXPECT_EQ(PoseEventsOver(12), 0) << "no routine asks for poses";
}

TEST_F(PoseInput, AStopWithoutTrackingOnlyWarnsAndLeavesAnotherPagesCameraOpen)
{
    GameEntry::PoseControl->Init(false);
    ASSERT_TRUE(StepUntil([] { return Performer().playing == 1; }));
    const LogCapture log;
    InputHelper::StopTrack();
    EXPECT_EQ(log.Lines(), (QStringList{"Stop", "stopTrack fail not track runing"}));
    Frames(2);
    EXPECT_EQ(Performer().playing, 1);
    EXPECT_FALSE(InputHelper::IsTracking);
}

TEST_F(PoseInput, TouchPointsNeedAWholeBodyAndFollowTheListInOrder)
{
    LoadGame("");
    InputHelper::RectTransform = Board();
    const std::vector points{EPosePoint::right_index, EPosePoint::nose, EPosePoint::left_foot_index,
                             EPosePoint::right_index};

    InputHelper::LandmarkList = Landmarks(32);
    EXPECT_TRUE(InputHelper::GetTouchPositions(points, Board()).empty());
    InputHelper::LandmarkList.clear();
    EXPECT_TRUE(InputHelper::GetTouchPositions(points, Board()).empty());

    InputHelper::LandmarkList = Landmarks();
    const std::vector<QVector3D> touches = InputHelper::GetTouchPositions(points, Board());
    ASSERT_EQ(touches.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Landmark n at (n / 40, 1 - n / 40) is mirrored and turned up: board pixel (1920 (1 - n / 40), 1080 (1 - n /
        // 40)).
        const float share = 1 - float(points[i]) / 40;
        const QPointF expected = Board()->mapToScene({1920 * share, 1080 * share});
        EXPECT_NEAR(touches[i].x(), expected.x(), 1e-3) << i;
        EXPECT_NEAR(touches[i].y(), expected.y(), 1e-3) << i;
        EXPECT_EQ(touches[i].z(), 0) << "the landmark's own depth is not used";
    }
    EXPECT_EQ(touches[0], touches[3]);

    InputHelper::EPosePoints = {EPosePoint::nose, EPosePoint::left_wrist};
    EXPECT_EQ(InputHelper::GetTouchPositions().size(), 2u) << "the current scene's points and rectangle";

    // Unmirrored, the landmark 15 at x = 15 / 40 stays in the left half.
    EXPECT_GT(InputHelper::GetTouchPositions()[1].x(), Board()->mapToScene({960, 0}).x());
    InputHelper::FilpX = false;
    EXPECT_LT(InputHelper::GetTouchPositions()[1].x(), Board()->mapToScene({960, 0}).x());
}

TEST_F(PoseInput, TheRectangleIsALookingGlassThatCountsFromItsCentre)
{
    QQuickItem parent(Screen::Instance().Stage());
    parent.setPosition({200, 100});
    QQuickItem rectangle(&parent);
    rectangle.setSize({1000, 500});
    const auto local = [&](QVector3D world) { return rectangle.mapFromScene(world.toPointF()); };

    struct Case {
        QPointF landmark;
        bool flipX;
        bool flipY;
        QPointF expected; ///< In the rectangle, Qt's way: from its upper left corner, y downward.
    };
    const Case cases[] = {
        // The worked example: the upper left of the picture lands in the upper right of the rectangle, at (250, 125)
        // from its centre.
        {{0.25, 0.25}, true, true, {750, 125}},  {{0.25, 0.25}, false, true, {250, 125}},
        {{0.25, 0.25}, true, false, {750, 375}}, {{0.5, 0.5}, true, true, {500, 250}},
        {{0, 1}, true, true, {1000, 500}},
    };
    for (const Case& c : cases) {
        const QPointF at = local(InputHelper::GetMediapipeWorldPosition(
            {float(c.landmark.x()), float(c.landmark.y()), 0.25f}, &rectangle, c.flipX, c.flipY));
        EXPECT_NEAR(at.x(), c.expected.x(), 1e-3) << c.landmark.x() << " " << c.flipX;
        EXPECT_NEAR(at.y(), c.expected.y(), 1e-3) << c.landmark.y() << " " << c.flipY;
        // And back, as the demo's hand aims.
        const QPointF back =
            InputHelper::LandmarkForScreenPoint(rectangle.mapToScene(c.expected), rectangle, c.flipX, c.flipY);
        EXPECT_NEAR(back.x(), c.landmark.x(), 1e-6);
        EXPECT_NEAR(back.y(), c.landmark.y(), 1e-6);
    }
    EXPECT_FLOAT_EQ(InputHelper::GetMediapipeWorldPosition({0.5f, 0.5f, 0.25f}, &rectangle, true, true).z(), 0.25f);

    // A rectangle away from its parent's origin has its own position added once more.
    rectangle.setPosition({100, 50});
    const QPointF moved = local(InputHelper::GetMediapipeWorldPosition({0.5f, 0.5f, 0}, &rectangle, true, true));
    EXPECT_NEAR(moved.x(), 600, 1e-3);
    EXPECT_NEAR(moved.y(), 300, 1e-3);
}

TEST_F(PoseInput, WithoutARectangleEveryPointIsTheOriginWithAnErrorEach)
{
    InputHelper::LandmarkList = Landmarks();
    const LogCapture log;
    const std::vector<QVector3D> touches =
        InputHelper::GetTouchPositions({EPosePoint::left_index, EPosePoint::right_index}, nullptr);
    EXPECT_EQ(touches, (std::vector<QVector3D>(2, QVector3D())));
    EXPECT_EQ(Count(log, "InputHelper not set RectTransform"), 2);
}

TEST_F(PoseInput, MarkersFollowThePointsAndAreReleasedWhenPointsGo)
{
    LoadGame(Markers);
    auto* const markers = GetComponent<ShowPosePoint>(Board()->parentItem());
    ASSERT_TRUE(markers);
    InputHelper::RectTransform = Board();
    InputHelper::EPosePoints = {EPosePoint::nose, EPosePoint::left_wrist, EPosePoint::right_wrist};
    InputHelper::LandmarkList = Landmarks();
    Frames();
    ASSERT_EQ(markers->effectCount(), 3);
    const std::vector<QVector3D> points = InputHelper::GetTouchPositions();
    for (std::size_t i = 0; i < 3; ++i) {
        QQuickItem* const marker = markers->Effects()[i];
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->parentItem(), Board());
        const QPointF centre = marker->mapToScene({20, 20});
        EXPECT_LT(QLineF(centre, points[i].toPointF()).length(), 1e-3) << i;
    }

    // Three markers and one point: the first stays, the last two are destroyed.
    const QPointer<QQuickItem> first = markers->Effects()[0];
    const QPointer<QQuickItem> second = markers->Effects()[1];
    const QPointer<QQuickItem> third = markers->Effects()[2];
    InputHelper::EPosePoints = {EPosePoint::nose};
    Frames(2);
    ASSERT_EQ(markers->effectCount(), 1);
    EXPECT_EQ(markers->Effects()[0], first);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);

    // While the reaction game's summary shows, the markers stay as they are.
    ShowPosePoint::Frozen = [] { return true; };
    const QPointF before = first->position();
    InputHelper::LandmarkList = {};
    Frames();
    EXPECT_EQ(markers->effectCount(), 1);
    EXPECT_EQ(first->position(), before);

    // Nobody in front of the camera: no markers, and no marker is read after it is gone.
    ShowPosePoint::Frozen = {};
    Frames(2);
    EXPECT_EQ(markers->effectCount(), 0);
    EXPECT_FALSE(first);
}

/// The drawn performer of the demo camera reaches for screen points, and the real detector reads its fingers.
TEST_F(PoseInput, TheDemoPerformersFingerBringsThePointerToTheAimedPoint)
{
    LoadGame(Setting);
    Performer().SetMode({"hand"});
    struct Case {
        QPointF share; ///< Of the board, from its upper left corner.
        bool leftArm;
    };
    Case aim{};
    Performer().hand = [&aim] {
        const QPointF screen = Board()->mapToScene({1920 * aim.share.x(), 1080 * aim.share.y()});
        return std::optional(SimulatedCamera::HandAim{
            InputHelper::LandmarkForScreenPoint(screen, *Board(), InputHelper::FilpX, InputHelper::FlipY), aim.leftArm,
            true});
    };
    // Within a hit radius of the games (10 units) of where the player points, across the two hands' reach; the
    // right hand is on the right of the screen, as in a mirror.
    constexpr qreal Tolerance = 6;
    const Case cases[] = {
        {{0.6, 0.2}, false},  {{0.7, 0.4}, false}, {{0.6, 0.55}, false},
        {{0.5, 0.15}, false}, {{0.35, 0.3}, true}, {{0.4, 0.5}, true},
    };
    for (const Case& c : cases) {
        aim = c;
        InputHelper::EPosePoints = {c.leftArm ? EPosePoint::left_index : EPosePoint::right_index};
        const QPointF world =
            GameWorld::ScreenToWorld(*Board(), Board()->mapToScene({1920 * c.share.x(), 1080 * c.share.y()}));
        qreal distance = -1;
        const bool arrived = StepUntil(
            [&] {
                const std::vector<QVector3D> touches = InputHelper::GetTouchPositions();
                if (touches.size() != 1)
                    return false;
                distance = QLineF(GameWorld::ScreenToWorld(*Board(), touches[0].toPointF()), world).length();
                return distance <= Tolerance;
            },
            std::chrono::minutes(1));
        EXPECT_TRUE(arrived) << c.share.x() << ", " << c.share.y() << ": last " << distance << " units away";
    }
}

/// In the demo the mouse over the window steers the performer: the game's hand, through its board.
TEST_F(PoseInput, TheDemoHandFollowsTheMouseWithTheGamesHand)
{
    PerformerHand hand(Screen::Instance().Window());
    EXPECT_FALSE(hand.Aim()) << "no game";
    LoadGame("GamePoseSetting { poseRectTransform: board; ePosePoints: [0, 19, 16] }");
    EXPECT_FALSE(hand.Aim()) << "no pointer yet";

    const QPointF screen = Board()->mapToScene({1920 * 0.35, 1080 * 0.3});
    QTest::mouseMove(&Screen::Instance().Window(), screen.toPoint());
    const std::optional<SimulatedCamera::HandAim> aim = hand.Aim();
    ASSERT_TRUE(aim);
    EXPECT_TRUE(aim->leftArm) << "the first hand point is the left index finger";
    EXPECT_TRUE(aim->fingertip);
    // Mirrored and turned up: 0.35 across the board is 0.65 across the picture; 0.3 down stays 0.3 down.
    EXPECT_NEAR(aim->landmark.x(), 0.65, 2e-3);
    EXPECT_NEAR(aim->landmark.y(), 0.3, 2e-3);

    // A fixed point wins over the mouse until it is let go.
    // It is a share of the window, which the stage may not fill.
    hand.Fix(QPointF(0.5, 0.25));
    const QQuickWindow& window = Screen::Instance().Window();
    const QPointF onBoard = Board()->mapFromScene({window.width() * 0.5, window.height() * 0.25});
    EXPECT_NEAR(hand.Aim()->landmark.x(), 1 - onBoard.x() / 1920, 1e-6);
    EXPECT_NEAR(hand.Aim()->landmark.y(), onBoard.y() / 1080, 1e-6);
    hand.Fix(std::nullopt);
    EXPECT_NEAR(hand.Aim()->landmark.x(), 0.65, 2e-3);

    // Through the camera and the detector, the left index finger arrives under the mouse.
    Performer().hand = [&hand] { return hand.Aim(); };
    Performer().SetMode({"hand"});
    InputHelper::EPosePoints = {EPosePoint::left_index};
    Advance(0.1f);
    const QPointF world = GameWorld::ScreenToWorld(*Board(), screen);
    EXPECT_TRUE(StepUntil(
        [&] {
            const std::vector<QVector3D> touches = InputHelper::GetTouchPositions();
            return touches.size() == 1
                && QLineF(GameWorld::ScreenToWorld(*Board(), touches[0].toPointF()), world).length() <= 6;
        },
        std::chrono::minutes(1)));
}
