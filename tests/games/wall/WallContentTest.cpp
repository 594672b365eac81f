/*
 * Checks the piece and the wall models that the build makes against the code that plays them: the
 * timing of the notes, the shape of the openings, and whether a performer in a wall's pose fits
 * through it. The tests read the piece through Assets, build walls from their templates under the
 * scene's "Walls" object and, for the fit, draw a performer for the simulated camera, whose points
 * reach JudgmentManager by way of the detector. The last test needs no detection: it sets the
 * piece and the walls' clock directly and compares the stances that WallPerformer derives from
 * them.
 */
#include "demo/camera/SimulatedCamera.h"
#include "demo/hand/WallPerformer.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/wall/flow/GameEntry.h"
#include "games/wall/music/SheetMusicManager.h"
#include "games/wall/music/TimingManager.h"
#include "games/wall/music/WallAssets.h"
#include "games/wall/play/JudgmentManager.h"
#include "games/wall/play/Wall.h"
#include "games/wall/play/WallOpening.h"
#include "motion/skeleton3d/PointValueManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QFile>
#include <QPainterPath>
#include <QQuickItem>

using namespace WallComing;

namespace {

/// The piece that the build makes, in the game's scene before the demo's camera.
class WallContent : public SteppedGames {
protected:
    WallContent()
    {
        // The shared pointer is captured by value, so the log lives as long as a player that
        // writes to it.
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
        Devices::Install<Camera, SimulatedCamera>();
        Screen::Instance().setReferenceResolution({1920, 1080});
        // What the build made beside the executables.
        Assets::Instance().Add(ContentAssets(ExecutablePath("content/wall")));
    }

    /// The game's scene, whose flow stays out of the way: the test judges walls of its own.
    void LoadScene()
    {
        SceneManager::Instance().LoadScene("WallComing", LoadSceneMode::Additive);
        Frames();
        ASSERT_TRUE(WallComing::GameEntry::instance);
        // The frame before this lets the scene start, and the instance has to exist before its
        // coroutines can be stopped.
        WallComing::GameEntry::instance->StopAllCoroutines();
        Frames();
    }

    // The unchecked cast relies on the constructor having installed SimulatedCamera as the Camera.
    static SimulatedCamera& Performer() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }

    static EditData Pulse()
    {
        QFile file(Assets::Instance().Path(AssetKind::File, Tools::GetWallComingNoteAsset("Pulse")));
        // A fatal assertion would need a void function. After a failure here the function goes on
        // and may return an empty piece, which the callers have to cope with.
        EXPECT_TRUE(file.open(QFile::ReadOnly)) << "the build makes the piece";
        return ReadEditData(file.readAll()).value_or(EditData{});
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
};

} // namespace

TEST_F(WallContent, ThePieceHasAWallEveryFewSecondsFromEightSecondsIn)
{
    const EditData piece = Pulse();
    EXPECT_EQ(piece.name, "Pulse");
    EXPECT_EQ(piece.BPM, 120);
    EXPECT_EQ(piece.LPB, 4);
    // Fatal, because front() and back() below need a list that is not empty.
    ASSERT_GE(piece.notes.size(), 20);
    std::vector<float> times;
    for (const Note& note : piece.notes) {
        // NoteTime yields an optional, and value() throws if the piece gives the note no time.
        times.push_back(piece.NoteTime(note).value());
        EXPECT_FALSE(
            Assets::Instance().Path(AssetKind::Template, Tools::GetWallComingWallAsset(note.wallName)).isEmpty())
            << note.wallName.toStdString();
    }
    // The notes of a piece need not be in order of time, but the first, the last and the gaps only
    // make sense in that order.
    std::ranges::sort(times);
    EXPECT_FLOAT_EQ(times.front(), 8);
    EXPECT_LT(times.back(), 94) << "within the music of about 96 s";
    // Time enough between two walls to change the pose.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 3) << "after " << times[i - 1] << " s";
    // Without a flipped note, the performer test below would never try a mirrored pose.
    EXPECT_TRUE(std::ranges::any_of(piece.notes, &Note::flip));
}

/// Every wall's opening is a hole through its slab round each of its five targets, and the slab stands round it.
TEST_F(WallContent, EveryOpeningHoldsTheWallsTargets)
{
    LoadScene();
    // The set makes sure that a model shared by several notes is built and checked once.
    std::set<QString> names;
    for (const Note& note : Pulse().notes)
        names.insert(note.wallName);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem* const model = Assets::Instance().Instantiate(
            AssetKind::Template, Tools::GetWallComingWallAsset(name), FindObject("Walls"));
        ASSERT_TRUE(model);
        const WallOpening* const opening = model->findChild<WallOpening*>();
        ASSERT_TRUE(opening);
        QPainterPath slab;
        // With odd-even filling, an outline inside another cuts a hole, so contains() is false for
        // a point in the opening.
        slab.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& outline : opening->slab())
            slab.addPolygon(outline);
        // Two points 60 units in from the edges must be solid. An empty slab would otherwise pass
        // every target check below.
        EXPECT_TRUE(slab.contains(QPointF(60, 60)));
        EXPECT_TRUE(slab.contains(QPointF(model->width() - 60, model->height() / 2)));
        for (const char* target : {"Nose", "LeftHand", "RightHand", "LeftFoot", "RightFoot"}) {
            const QQuickItem* const marker = FindChild(model, target);
            ASSERT_TRUE(marker) << target;
            // The marker's middle is mapped into the model's coordinates, the ones in which the
            // slab is compared.
            const QPointF centre = marker->mapToItem(model, QPointF(marker->width(), marker->height()) / 2);
            EXPECT_FALSE(slab.contains(centre)) << target << " lies in the opening";
            // A point beyond the model is not in the slab either, so lying in the opening also
            // requires lying within the bounds.
            EXPECT_TRUE(QRectF(0, 0, model->width(), model->height()).contains(centre)) << target;
        }
        Destroy(model);
    }
}

/// The drawn performer, read by the real detector, fits the opening of every wall of the piece in the wall's pose,
/// turned as the wall is; standing at rest it fits none of them.
TEST_F(WallContent, ThePerformerFitsEveryWallInItsPoseAndNoneAtRest)
{
    Performer().SetMode({"still"});
    LoadScene();
    ASSERT_TRUE(JudgmentManager::instance);
    QQuickItem* const plane = FindObject("Walls");
    ASSERT_TRUE(plane);

    // A model used both plainly and flipped counts as two cases, since each asks for a different
    // pose.
    std::set<std::pair<QString, bool>> walls;
    for (const Note& note : Pulse().notes)
        walls.insert({note.wallName, note.flip});
    for (const auto& [name, flip] : walls) {
        SCOPED_TRACE(name.toStdString() + (flip ? ", flipped" : ""));
        QQuickItem* const model =
            Assets::Instance().Instantiate(AssetKind::Template, Tools::GetWallComingWallAsset(name), plane);
        ASSERT_TRUE(model);
        Wall* const wall = GetComponent<Wall>(model);
        Note note;
        note.wallName = name;
        note.flip = flip;
        wall->SetNote(note);
        Frames();
        // Each call judges the wall afresh against the current skeleton and then reads the result
        // from the manager, so it can be repeated while the points settle.
        const auto judged = [wall] {
            wall->PassAction();
            return JudgmentManager::instance->judgment;
        };

        Performer().SetMode({"still"});
        ASSERT_TRUE(StepUntil([] { return PointValueManager::points.size() == PointValueManager::PointCount; }));
        // The set of points may still be full from the previous wall, so the wait can pass at
        // once; these frames give the new stance time to come through.
        Frames(12);
        // For a-pose and hands-on-hips only the fit in the pose is tested, not the misfit at rest.
        if (name != "a-pose" && name != "hands-on-hips") {
            EXPECT_NE(judged(), Judgment::excellent) << "at rest";
        }

        // A wall's name is also the name of its stance; value() throws for a wall that has none.
        const Stance stance = Stance::Named(name).value();
        const auto take = [](const Stance& pose) {
            // The joints are worked out once and captured by value. The callback ignores its time,
            // so the performer holds the pose.
            const Joints joints = pose.Place({320, SimulatedCamera::FloorY}, SimulatedCamera::PerformerHeight);
            Performer().Perform([joints](double) { return std::optional(joints); });
        };
        // A one-sided pose the wrong way round does not fit.
        if (name.startsWith("left-")) {
            // For a flipped wall the mirrored stance is the right one, so the plain stance is the
            // wrong way round, and the reverse for a plain wall.
            take(flip ? stance : stance.Mirrored());
            Frames(30);
            EXPECT_NE(judged(), Judgment::excellent) << "the other way round";
        }
        take(flip ? stance.Mirrored() : stance);
        // Judges again and again until the new pose has come through the detector, for at most a
        // minute.
        EXPECT_TRUE(StepUntil([&judged] { return judged() == Judgment::excellent; }, std::chrono::minutes(1)));
        Destroy(model);
    }
}

TEST_F(WallContent, TheWallPerformerHoldsEachWallsPoseAsItArrivesAndMovesBetween)
{
    LoadScene();
    EXPECT_FALSE(WallPerformer::StanceAt(0)) << "before the piece is loaded";
    EditData piece;
    piece.BPM = 120;
    Note first;
    first.num = 32; // 4 s
    first.wallName = "left-hand-up";
    Note second = first;
    second.num = 64; // 8 s
    second.flip = true;
    // The later note comes first, so the performer cannot rely on the order of the list.
    piece.notes = {second, first};
    // Setting the piece directly spares this test the loading of music and walls.
    SheetMusicManager::instance->editData = piece;

    const Stance up = Stance::Named("left-hand-up").value();
    const Stance rest = Stance::Named("stand").value();
    // Only the upper arms are compared, which is enough to tell which hand is up. The comparison
    // is exact, so an arm still on its way does not match.
    const auto same = [](const Stance& a, const Stance& b) {
        return a.leftArm.upper == b.leftArm.upper && a.rightArm.upper == b.rightArm.upper;
    };
    EXPECT_TRUE(same(*WallPerformer::StanceAt(0), rest));
    EXPECT_FALSE(same(*WallPerformer::StanceAt(1.5), rest)) << "on the way";
    // The pose is complete from Lead seconds before the wall until After seconds past it, with
    // both ends included.
    EXPECT_TRUE(same(*WallPerformer::StanceAt(4 - WallPerformer::Lead), up));
    EXPECT_TRUE(same(*WallPerformer::StanceAt(4 + WallPerformer::After), up));
    // The flipped wall asks for the mirrored pose: the other hand up.
    EXPECT_TRUE(same(*WallPerformer::StanceAt(8), up.Mirrored()));
    EXPECT_FALSE(same(up, up.Mirrored()));
    EXPECT_TRUE(same(*WallPerformer::StanceAt(20), rest)) << "after the last wall";

    // The camera's mode follows the game clock.
    Performer().SetMode({"wall"});
    Performer().wall = [] { return WallPerformer::Now(); };
    // Puts the walls' clock at the second wall, so Now() must agree with StanceAt(8).
    TimingManager::instance->timing->time = 8;
    const std::optional<Joints> now = WallPerformer::Now();
    ASSERT_TRUE(now);
    // Now() returns joints already placed in the picture, so the expected stance is placed at the
    // same spot and height. The right wrist belongs to the hand that the mirrored pose raises.
    EXPECT_EQ((*now)[Korvato::KeyPointIndex::RightWrist],
              up.Mirrored().Place({320, SimulatedCamera::FloorY},
                                  SimulatedCamera::PerformerHeight)[Korvato::KeyPointIndex::RightWrist]);
}
