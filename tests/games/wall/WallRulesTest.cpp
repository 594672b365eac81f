#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/kit/AudioManager.h"
#include "games/wall/music/MusicManager.h"
#include "games/wall/music/SheetMusicManager.h"
#include "games/wall/music/TimingManager.h"
#include "games/wall/play/ComboCtrl.h"
#include "games/wall/play/JudgmentManager.h"
#include "games/wall/play/ScoreManager.h"
#include "games/wall/play/Wall.h"
#include "games/wall/play/WallManager.h"
#include "games/wall/play/WallSpace.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>

using namespace WallComing;

namespace {

/// The play managers of the wall scene without its pictures, a plane of walls and a skeleton whose points the test
/// places.
class WallRules : public SteppedGames {
protected:
    WallRules()
    {
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
        // Three of the kit's sounds stand in for the effects.
        for (const auto& [key, sound] : Effects)
            Assets::Instance().Add(
                {{AssetKind::File, key, Assets::Instance().Path(AssetKind::File, AudioManager::SoundsPath + sound)}});
        AddLayout(AssetKind::Scene, "WallRules", R"(
            Item {
                objectName: "WallComing"
                width: 1920
                height: 1080
                SheetMusicManager {}
                MusicManager { passAudioClip: "Test/pass"; goodAudioClip: "Test/good"; missAudioClip: "Test/miss" }
                Timing { id: clock }
                TimingManager { timing: clock }
                JudgmentManager { judgmentDistanceNose: 0.5; judgmentDistanceHand: 1; judgmentDistanceFoot: 0.75 }
                Item {
                    objectName: "Managers"
                    Item {
                        objectName: "Score"
                        ScoreManager { textCombo: combo }
                    }
                }
                Item { ComboCtrl { id: combo } }
                Item { objectName: "Walls"; width: 1920; height: 1080; WallManager {} }
                Item { objectName: "Skeleton"; x: 960; y: 540 }
            })");
        // A wall of 880 by 880 pixels, 4 by 4 units: nose 1.5 up, its left hand out and 1 up, its right one out and 1
        // down, the feet 0.5 out and 1.5 down.
        AddLayout(AssetKind::Template, "TestWall", R"(
            Item {
                width: 880
                height: 880
                Wall {}
                Item { objectName: "Nose"; x: 440; y: 110 }
                Item { objectName: "LeftHand"; x: 110; y: 220 }
                Item { objectName: "RightHand"; x: 770; y: 660 }
                Item { objectName: "LeftFoot"; x: 330; y: 770 }
                Item { objectName: "RightFoot"; x: 550; y: 770 }
            })");
        SceneManager::Instance().LoadScene("WallRules", LoadSceneMode::Additive);
        Frames(2);
        EditData piece;
        piece.BPM = 120;
        piece.notes = QList<Note>(4);
        SheetMusicManager::instance->editData = piece;
    }
    ~WallRules() override { PointValueManager::points.clear(); }

    static EditData& Piece() { return *SheetMusicManager::instance->editData; }
    /// The walls' clock, which the test sets while it stands still.
    static void ClockAt(float seconds) { TimingManager::instance->timing->time = seconds; }

    static inline const std::pair<QString, QString> Effects[] = {{"Test/pass", AudioManager::ClearPoint},
                                                                 {"Test/good", AudioManager::UpLevel},
                                                                 {"Test/miss", AudioManager::MissTorch}};

    /// The effects played so far, by their stand-in keys.
    QStringList Played() const
    {
        QStringList keys;
        for (const SimulatedSoundPlayer::Played& sound : played->played)
            for (const auto& [key, name] : Effects)
                if (sound.path == Assets::Instance().Path(AssetKind::File, key))
                    keys << key;
        return keys;
    }

    static JudgmentManager& Judge() { return *JudgmentManager::instance; }
    static ScoreManager& Scores() { return *ScoreManager::instance; }

    /// Puts the user's point at that world position; none: the skeleton lacks it.
    static void Place(PointsName name, std::optional<QPointF> world)
    {
        if (!world) {
            PointValueManager::points.erase(name);
            return;
        }
        QPointer<QQuickItem>& point = PointValueManager::points[name];
        if (!point)
            point = NewObject("Point", FindObject("Skeleton"));
        point->setPosition(*world * WallSpace::PixelsPerUnit);
    }

    /// The user in the pose of the test wall as it faces the player, the user's right side on the wall's left; or
    /// in the mirrored pose, that of the wall turned half round.
    static void FitTheWall(bool mirrored = false)
    {
        using enum PointsName;
        Place(nose, QPointF(0, 1.5));
        Place(mirrored ? left_hand : right_hand, QPointF(mirrored ? 1.5 : -1.5, 1));
        Place(mirrored ? right_hand : left_hand, QPointF(mirrored ? -1.5 : 1.5, -1));
        Place(mirrored ? left_foot : right_foot, QPointF(mirrored ? 0.5 : -0.5, -1.5));
        Place(mirrored ? right_foot : left_foot, QPointF(mirrored ? -0.5 : 0.5, -1.5));
    }

    Wall& AddWall(int num, bool flip = false)
    {
        QQuickItem* const model = Assets::Instance().Instantiate(AssetKind::Template, "TestWall", FindObject("Walls"));
        Wall* const wall = GetComponent<Wall>(model);
        Note note;
        note.num = num;
        note.flip = flip;
        note.wallName = "TestWall";
        wall->SetNote(note);
        WallManager::instance->Walls.append(wall);
        return *wall;
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
};

struct Pose {
    const char* name;
    std::vector<std::pair<PointsName, std::optional<QPointF>>> moved;
    Judgment expected;
};

TEST_F(WallRules, EachTargetOutsideItsRadiusCostsItsSteps)
{
    using enum PointsName;
    // Each radius, exactly, is still inside: nose 0.5, hands 1, feet 0.75.
    const Pose poses[] = {
        {"all five inside", {}, Judgment::excellent},
        {"every point on its radius",
         {{nose, QPointF(0.5, 1.5)},
          {right_hand, QPointF(-1.5, 0)},
          {left_hand, QPointF(2.5, -1)},
          {right_foot, QPointF(-0.5, -0.75)},
          {left_foot, QPointF(-0.25, -1.5)}},
         Judgment::excellent},
        {"the nose outside", {{nose, QPointF(0, 2.25)}}, Judgment::great},
        {"the nose and a foot outside", {{nose, QPointF(1, 1.5)}, {left_foot, QPointF(0.5, 0)}}, Judgment::good},
        {"one hand outside", {{left_hand, QPointF(1.5, 0.25)}}, Judgment::good},
        {"both hands outside", {{left_hand, QPointF(0, 0)}, {right_hand, QPointF(0, 0)}}, Judgment::miss},
        {"a hand and the nose outside", {{left_hand, QPointF(0, 0)}, {nose, QPointF(0, 0)}}, Judgment::miss},
        {"both feet outside", {{left_foot, QPointF(3, -1.5)}, {right_foot, QPointF(-3, -1.5)}}, Judgment::good},
        {"depth does not count", {}, Judgment::excellent},
        {"no nose in the skeleton", {{nose, std::nullopt}}, Judgment::great},
        {"no hands in the skeleton", {{left_hand, std::nullopt}, {right_hand, std::nullopt}}, Judgment::miss},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        FitTheWall();
        for (const auto& [name, world] : pose.moved)
            Place(name, world);
        // The targets of the unflipped test wall: its left hand against the user's right.
        const float depth = std::string_view(pose.name) == "depth does not count" ? 7.f : 0.f;
        Judge().Check({0, 1.5, depth}, {-1.5, 1, depth}, {1.5, -1, -depth}, {-0.5, -1.5, 0}, {0.5, -1.5, depth}, false);
        EXPECT_EQ(Judge().judgment, pose.expected);
    }
}

TEST_F(WallRules, TheStepsLeftGiveTheJudgementThatIsCounted)
{
    // Without the effects in the scene nothing plays, and the judgement still counts.
    FitTheWall();
    Judge().Score(7);
    EXPECT_EQ(Scores().scoreData.excellent, 1);
    for (const auto& [score, judgment] :
         {std::pair{6, Judgment::great}, {5, Judgment::good}, {4, Judgment::miss}, {0, Judgment::miss}}) {
        Judge().Score(score);
        EXPECT_EQ(Judge().judgment, judgment) << score;
    }
    EXPECT_EQ(Scores().scoreData.miss, 2);
}

struct ScoreRun {
    const char* name;
    std::vector<Judgment> judgments;
    int notes;
    float score;
    QString text;
    int maxCombo;
    int comboNow;
};

TEST_F(WallRules, TheScoreIsOutOfAHundredOverTheNotesOfThePiece)
{
    using enum Judgment;
    const ScoreRun runs[] = {
        {"four excellent", {excellent, excellent, excellent, excellent}, 4, 100, "100", 4, 4},
        {"four great", {great, great, great, great}, 4, 80, "80", 0, 0},
        {"a miss and three excellent", {miss, excellent, excellent, excellent}, 4, 75, "75", 3, 3},
        {"six excellent", {excellent, excellent, excellent, excellent, excellent, excellent}, 6, 100, "100", 6, 6},
        {"a good breaks the combo", {excellent, excellent, good, excellent}, 4, 90, "90", 2, 1},
        {"three of seven good", {good, good, good}, 7, 180.f / 7, "26", 0, 0},
    };
    for (const ScoreRun& run : runs) {
        SCOPED_TRACE(run.name);
        Piece().notes = QList<Note>(run.notes);
        Scores().ClearScore();
        for (const Judgment judgment : run.judgments)
            Scores().Show(judgment);
        EXPECT_EQ(Scores().score, run.score);
        EXPECT_EQ(Scores().textScore(), run.text);
        EXPECT_EQ(Scores().scoreData.maxCombo, run.maxCombo);
        EXPECT_EQ(Scores().comboNow, run.comboNow);
    }
    Scores().ClearScore();
    EXPECT_EQ(Scores().score, 0);
    EXPECT_EQ(Scores().textScore(), "0");
    EXPECT_EQ(Scores().scoreData.excellent, 0);
    EXPECT_EQ(Scores().scoreData.maxCombo, 0);
}

TEST_F(WallRules, TheComboLabelShowsFromTheSecondExcellentInARow)
{
    ComboCtrl& combo = *Scores().textCombo;
    Scores().Show(Judgment::excellent);
    EXPECT_EQ(combo.comboNumber(), "");
    Scores().Show(Judgment::excellent);
    EXPECT_EQ(combo.comboNumber(), "X2");
    EXPECT_EQ(combo.alpha(), 1);
    Scores().Show(Judgment::great);
    Scores().Show(Judgment::excellent);
    EXPECT_EQ(combo.comboNumber(), "X2") << "a single excellent after the break shows nothing new";
    Scores().Show(Judgment::excellent);
    EXPECT_EQ(combo.comboNumber(), "X2");
    Scores().Show(Judgment::excellent);
    EXPECT_EQ(combo.comboNumber(), "X3");

    // Opaque for 3 s, then gone within about a second.
    Advance(2.9f);
    EXPECT_EQ(combo.alpha(), 1);
    Advance(0.3f);
    EXPECT_LT(combo.alpha(), 1);
    Advance(1.2f);
    EXPECT_EQ(combo.alpha(), 0);
}

TEST_F(WallRules, AWallIsJudgedOnceInTheFrameItReachesThePlayerWhileTheGamePlays)
{
    // 120 beats a minute on a grid of 4: a step is 0.125 s, so step 16 comes at 2 s.
    Wall& wall = AddWall(16);
    FitTheWall();
    Frames();
    EXPECT_FLOAT_EQ(wall.showTime, 2);
    EXPECT_FLOAT_EQ(wall.Position().z(), 2);

    // Calibrating: the wall reaches the player and passes unjudged.
    ClockAt(2.5f);
    Frames();
    EXPECT_LT(wall.Position().z(), 0);
    EXPECT_FALSE(wall.IsUsed);
    EXPECT_EQ(Scores().scoreData.excellent, 0);

    WallManager::instance->judging = true;
    ClockAt(1.875f);
    Frames();
    EXPECT_FALSE(wall.IsUsed) << "still on its way";
    ClockAt(2);
    Frames();
    EXPECT_EQ(wall.Position().z(), 0);
    EXPECT_TRUE(wall.IsUsed) << "judged at a depth of exactly 0";
    EXPECT_EQ(wall.judged(), int(Judgment::excellent));
    ClockAt(2.5f);
    Frames(3);
    EXPECT_EQ(Scores().scoreData.excellent, 1) << "and only once";

    // A replay clears the flag: the wall comes again from afar and is judged again.
    wall.IsUsed = false;
    ClockAt(0);
    Frames();
    EXPECT_EQ(wall.judged(), -1);
    ClockAt(2.01f);
    Frames();
    EXPECT_EQ(Scores().scoreData.excellent, 2);
}

TEST_F(WallRules, AFlippedWallIsJudgedWithItsOwnSidesAndAnUnflippedOneWithTheUsersOther)
{
    WallManager::instance->judging = true;
    Wall& facing = AddWall(8);
    Wall& flipped = AddWall(16, true);
    Frames();
    // The flipped wall is turned half round: its left hand lies on the viewer's right.
    EXPECT_LT(facing.TargetPosition(facing.leftHand).x(), 0);
    EXPECT_GT(flipped.TargetPosition(flipped.leftHand).x(), 0);

    // The user's right hand on the viewer's left fits the facing wall, not the flipped one.
    FitTheWall();
    ClockAt(1);
    Frames();
    EXPECT_EQ(facing.judged(), int(Judgment::excellent));
    ClockAt(2);
    Frames();
    EXPECT_EQ(flipped.judged(), int(Judgment::miss));

    // Mirrored, the user fits the flipped wall.
    facing.IsUsed = flipped.IsUsed = false;
    FitTheWall(true);
    ClockAt(1);
    Frames();
    EXPECT_EQ(facing.judged(), int(Judgment::miss));
    ClockAt(2);
    Frames();
    EXPECT_EQ(flipped.judged(), int(Judgment::excellent));
}

TEST_F(WallRules, WithoutATempoOrSheetMusicAWallNeverOrAtOnceArrives)
{
    WallManager::instance->judging = true;
    Piece().BPM = 0;
    Wall& still = AddWall(16);
    ClockAt(1000);
    Frames(3);
    EXPECT_FALSE(still.IsUsed) << "a tempo of 0 never brings the wall";

    // No sheet music when the wall starts: its note time is 0, and it is judged at once.
    SheetMusicManager::instance->ClearSheetMusic();
    Wall& early = AddWall(16);
    Frames();
    EXPECT_EQ(early.showTime, 0);
    EXPECT_TRUE(early.IsUsed);
}

} // namespace
