/*
 * Runs the wall scene's music, clocks, walls and score together on short quiet tones and checks
 * that they agree to the frame. A test fills in the piece, calls Load to wait for its music and
 * walls, and then Play; the walls' clock follows the music, walls are judged as it reaches their
 * notes, and the end is reported shortly before the music runs out. Frames step the clock by 20
 * ms, so a number of frames is an exact time: 75 frames are 1.5 s. The managers are reached
 * through static instances that the loaded scene provides.
 */
#include "backend/analytics/AnalyticsEvents.h"
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/wall/music/MusicManager.h"
#include "games/wall/music/SheetMusicManager.h"
#include "games/wall/music/TimingManager.h"
#include "games/wall/music/WallAssets.h"
#include "games/wall/play/JudgmentManager.h"
#include "games/wall/play/ScoreManager.h"
#include "games/wall/play/Wall.h"
#include "games/wall/play/WallManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SteppedGames.h"

#include <QFile>
#include <QTemporaryDir>

using namespace WallComing;

namespace {

/// The wall scene's managers and clocks, on a piece whose music lasts four seconds. The count-down carries the text
/// and the slider, as the game's scene has it.
class WallClocks : public SteppedGames {
protected:
    // The order matters: the layouts must be known before LoadScene asks for "Clocks" by name, and
    // Sheet() may be used only after it, since the scene creates the instance behind it.
    WallClocks()
    {
        Devices::Install<SoundPlayer>([] { return std::make_unique<SimulatedSoundPlayer>(); });
        AddLayout(AssetKind::Scene, "Clocks", R"(
            Item {
                width: 1920
                height: 1080
                MusicManager {}
                SheetMusicManager {}
                TimingManager { timing: walls; timingShow: countDown }
                Timing { id: walls }
                Timing { id: countDown; timeUI: true; slider: true }
                JudgmentManager {}
                Item { ScoreManager {} }
                Item { objectName: "Walls"; width: 1920; height: 1080; WallManager {} }
            })");
        // A wall model, and one without its behaviour, which the wall gets when it is built.
        const QString targets = "Item { objectName: 'Nose' } Item { objectName: 'LeftHand' }"
                                "Item { objectName: 'RightHand' } Item { objectName: 'LeftFoot' }"
                                "Item { objectName: 'RightFoot' }";
        AddLayout(AssetKind::Template, Tools::GetWallComingWallAsset("Block"),
                  "Item { width: 880; height: 880; Wall {} " + targets + " }");
        AddLayout(AssetKind::Template, Tools::GetWallComingWallAsset("Bare"),
                  "Item { width: 880; height: 880; " + targets + " }");
        SceneManager::Instance().LoadScene("Clocks", LoadSceneMode::Additive);
        Frames(1);
        WallManager::instance->judging = true; // as while the game plays
        AddFile(Tools::GetWallComingAudioAsset("Four"), QuietTone(4));
        // The name selects the music: it has to match the one in the audio key under which the
        // tone was added.
        piece.name = "Four";
        // LPB keeps its default. The tests rely on 0.125 s a step at this tempo, so that step 8
        // falls at 1 s.
        piece.BPM = 120;
        // Ends and readies are counted rather than flagged, so that one reported twice shows up.
        Sheet().sheetMusicOver = [this] { ++ends; };
        Sheet().loaded.Add(&Sheet(), [this] { ++readies; });
    }

    void AddFile(const QString& key, const QByteArray& bytes)
    {
        // A running number names the file, because a key may contain slashes and two keys must not
        // share a file.
        const QString path = files.filePath(QString::number(++m_files));
        WriteFile(path, bytes);
        Assets::Instance().Add({{AssetKind::File, key, path}});
    }

    static SheetMusicManager& Sheet() { return *SheetMusicManager::instance; }
    static MusicManager& Music() { return *MusicManager::instance; }
    static Timing& Walls() { return *TimingManager::instance->timing; }
    static Timing& CountDown() { return *TimingManager::instance->timingShow; }
    // This is the manager's own list, which changes when the walls are built again; copy it to
    // keep hold of the earlier ones.
    static QList<QPointer<Wall>>& Built() { return WallManager::instance->Walls; }
    static ScoreManager::ScoreData& Counts() { return ScoreManager::instance->scoreData; }

    static Note At(int num, const QString& wallName = "Block")
    {
        // num counts steps from the start of the piece. A note's time is 60 / (BPM x LPB) x num.
        Note note;
        note.num = num;
        note.wallName = wallName;
        return note;
    }

    /// How many walls have been judged.
    static int Judged()
    {
        // A QPointer turns null when its wall is deleted, so it is tested before IsUsed is read.
        return int(std::ranges::count_if(Built(), [](const QPointer<Wall>& wall) { return wall && wall->IsUsed; }));
    }

    /// Loads the piece and waits until it is ready.
    void Load()
    {
        // readies grows over the whole life of the fixture. Waiting for it to be above zero would
        // succeed at once on a second load.
        const int before = readies;
        Sheet().LoadSheetMusic(piece);
        // A failed assertion returns from Load only; the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return readies > before; }));
        // Further frames give a surplus ready signal the chance to appear before the exact count
        // is checked.
        Frames(3);
        ASSERT_EQ(readies, before + 1);
        ASSERT_TRUE(Sheet().IsReady());
    }

    EditData piece;
    int ends = 0;
    int readies = 0;
    const QTemporaryDir files;

private:
    int m_files = 0;
};

} // namespace

TEST_F(WallClocks, ThePiecesMusicArrivesAndTheWallsClockFollowsIt)
{
    Sheet().Play();
    Frames(5);
    EXPECT_FALSE(Walls().timeState) << "nothing plays before a piece is loaded";
    EXPECT_FALSE(Sheet().IsReady());

    Load();
    EXPECT_FLOAT_EQ(Sheet().audioLenght, 4);
    EXPECT_FLOAT_EQ(Music().GetMusicTotalLength(), 4);
    Sheet().Play();
    EXPECT_EQ(Walls().timingMode, Timing::TimingMode::CountupToAudioTime);
    EXPECT_EQ(CountDown().timingMode, Timing::TimingMode::Countdown);
    EXPECT_FLOAT_EQ(CountDown().sliderMaximum(), 4) << "the slider spans the music";
    Frames(75);
    EXPECT_FLOAT_EQ(Music().GetMusicTime(), 1.5f);
    EXPECT_FLOAT_EQ(Walls().time, 1.5f);
    EXPECT_FLOAT_EQ(CountDown().time, 2.5f);
    // 2.5 s left are cut to whole seconds, not rounded up to 3.
    EXPECT_EQ(CountDown().timeText(), "00:02");
    EXPECT_FLOAT_EQ(CountDown().sliderValue(), 2.5f);
    EXPECT_EQ(Walls().timeText(), "00:00") << "the walls' clock carries no text";
    // 1.5 s of 4 s are 37.5 %. The reported play time is cut to 1 s, while the reported progress
    // keeps two decimals.
    EXPECT_NEAR(CountDown().exitGameProgress, 1.5f / 4 * 100, 0.01f);
    EXPECT_EQ(GameBPM::exitGameTime, 1);
    EXPECT_EQ(GameBPM::exitGameProgress, "37.50%");
}

TEST_F(WallClocks, PauseHoldsTheWallsAndTheMusicWhileTheCountDownShowsWhatIsLeft)
{
    Load();
    Sheet().Play();
    Frames(50);
    Sheet().Pause();
    Frames(50);
    // Pausing stops the walls' clock but not the count-down, which goes on showing music length
    // minus music position: 4 - 1 = 3 s, unchanged while the music stands still.
    EXPECT_FALSE(Walls().timeState);
    EXPECT_FLOAT_EQ(Walls().time, 1);
    EXPECT_FLOAT_EQ(Music().GetMusicTime(), 1);
    EXPECT_TRUE(CountDown().timeState);
    EXPECT_FLOAT_EQ(CountDown().time, 3);
    EXPECT_EQ(CountDown().timeText(), "00:03");
    EXPECT_EQ(ends, 0);

    Sheet().Play();
    Frames(25);
    EXPECT_FLOAT_EQ(Walls().time, 1.5f);

    // Unlike a pause, a stop takes the walls' clock and the music back to 0.
    Sheet().Stop();
    Frames(5);
    EXPECT_FALSE(Walls().timeState);
    EXPECT_EQ(Walls().time, 0);
    EXPECT_EQ(Music().GetMusicTime(), 0);
}

TEST_F(WallClocks, TheEndComesOnceBeforeTheMusicEndsAndAgainAfterAReplay)
{
    Load();
    Sheet().Play();
    // The end fires in the first frame with less than 0.35 s of music left: at 3.66 s.
    Frames(182);
    // After 182 frames, at 3.64 s, 0.36 s are left; the next frame leaves 0.34 s and crosses the
    // limit.
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(CountDown().timeState);
    // The end reports the full progress although 3.66 s of 4 s are only 91.5 %.
    EXPECT_EQ(GameBPM::exitGameProgress, "100.00%");
    // These frames run to 5.66 s, past the real end of the music, which must not report a second
    // end.
    Frames(100);
    EXPECT_EQ(ends, 1) << "once";

    Sheet().RePlay();
    Frames(1);
    EXPECT_TRUE(Walls().timeState);
    EXPECT_FLOAT_EQ(Walls().time, 0.02f);
    EXPECT_FLOAT_EQ(CountDown().gameTime, 0.02f) << "the play time starts again";
    // With the frame above this makes 3.02 s, or 75.5 %. Play time kept from the first run would
    // push the progress far over 100.
    Frames(150);
    EXPECT_LE(CountDown().exitGameProgress, 100);
    EXPECT_NEAR(CountDown().exitGameProgress, 3.02f / 4 * 100, 0.01f);
    Frames(50);
    EXPECT_EQ(ends, 2);
}

TEST_F(WallClocks, ASlowFrameOverTheEndStillEndsTheGameOnce)
{
    Load();
    Sheet().Play();
    Advance(3);
    EXPECT_EQ(ends, 0);
    // The clock jumps from 3 s to 5 s, so no frame ever falls between 3.65 s and 4 s. The end must
    // also be noticed when the music is already over.
    clock.Advance(std::chrono::seconds(2)); // one frame that the machine took two seconds for
    Frames(1);
    EXPECT_TRUE(Music().MusicHasEnded());
    EXPECT_EQ(ends, 1);
    Frames(20);
    EXPECT_EQ(ends, 1);
}

TEST_F(WallClocks, AReplayBeforeAnyPlayStartsBothClocksAsAPlayDoes)
{
    // Left during the first calibration: Play never ran, and the score page's replay comes next.
    Load();
    // RePlay has to set up the timing modes and the slider's span itself here, because no Play has
    // done it.
    Sheet().RePlay();
    EXPECT_EQ(Walls().timingMode, Timing::TimingMode::CountupToAudioTime);
    EXPECT_EQ(CountDown().timingMode, Timing::TimingMode::Countdown);
    EXPECT_FLOAT_EQ(CountDown().sliderMaximum(), 4);
    Frames(50);
    EXPECT_FLOAT_EQ(Walls().time, 1);
    EXPECT_FLOAT_EQ(CountDown().time, 3);
    Frames(150);
    EXPECT_EQ(ends, 1);
}

TEST_F(WallClocks, APieceWithoutNotesOrTempoStillEndsWithItsMusic)
{
    struct Case {
        int bpm, lpb;
        QList<Note> notes;
    };
    // One piece has no notes, one no tempo and one no steps in a beat. In the last two BPM x LPB,
    // the divisor of the step length, is 0.
    for (const Case& test : {Case{120, 4, {}}, Case{0, 4, {At(0), At(8)}}, Case{120, 0, {At(8)}}}) {
        piece.BPM = test.bpm;
        piece.LPB = test.lpb;
        piece.notes = test.notes;
        // The counter belongs to the fixture and spans all three loads, so it starts afresh for
        // each.
        ends = 0;
        Load();
        Sheet().Play();
        Advance(4);
        EXPECT_EQ(ends, 1) << test.bpm << " BPM, " << test.lpb << " LPB";
        // Walls are built even where their notes have no time; they are just never judged.
        EXPECT_EQ(Built().size(), test.notes.size());
        EXPECT_EQ(Judged(), 0) << "no wall ever arrives";
        EXPECT_EQ(ScoreManager::instance->score, 0);
    }
    EXPECT_EQ(SheetMusicManager::BeatIntervaTime(120), 0.5f);
    EXPECT_EQ(SheetMusicManager::BeatIntervaTime(0), 0) << "no beat, and no division by 0";
}

TEST_F(WallClocks, MusicThatCannotBeHadIsReported)
{
    // This file exists but cannot be decoded, while "Missing" has no file at all. Both must end in
    // loadFailed.
    AddFile(Tools::GetWallComingAudioAsset("Damaged"), "not a sound");
    QStringList reasons;
    Sheet().loadFailed.Add(&Sheet(), [&](const QString& reason) { reasons << reason; });
    for (const QString name : {"Missing", "Damaged"}) {
        reasons.clear();
        piece.name = name;
        Sheet().LoadSheetMusic(piece);
        EXPECT_TRUE(StepUntil([&] { return !reasons.isEmpty(); })) << name.toStdString();
        // Leaves room for a second report of the same failure to turn up.
        Frames(3);
        EXPECT_EQ(reasons.size(), 1);
        EXPECT_TRUE(reasons.value(0).contains("Music/" + name + ".ogg")) << reasons.value(0).toStdString();
        EXPECT_EQ(readies, 0);
        EXPECT_FALSE(Sheet().IsReady());
    }
}

TEST_F(WallClocks, EachNoteGetsAWallFromItsModelAndOneWithoutAModelIsLeftOut)
{
    // The notes are out of order and two share step 8, so neither order nor repetition may cost a
    // wall; only the one without a model is dropped.
    piece.notes = {At(8), At(16, "Missing"), At(8), At(24, "Bare")};
    Load();
    ASSERT_EQ(Built().size(), 3);
    QList<int> steps;
    for (const QPointer<Wall>& wall : Built()) {
        ASSERT_TRUE(wall);
        EXPECT_EQ(wall->item()->parentItem(), WallManager::instance->item());
        steps << wall->note.num;
    }
    std::ranges::sort(steps);
    EXPECT_EQ(steps, QList<int>({8, 8, 24})) << "the model without its behaviour gets one";

    // Built again, the walls before go.
    QList<QPointer<Wall>> before = Built();
    // The copy holds QPointers, which become null as the old walls are destroyed. Building again
    // also signals loaded, hence the second ready below.
    Sheet().InstantiateWall();
    Frames(3);
    EXPECT_EQ(readies, 2);
    EXPECT_EQ(Built().size(), 3);
    EXPECT_TRUE(std::ranges::none_of(before, [](const QPointer<Wall>& wall) { return bool(wall); }));
}

TEST_F(WallClocks, AWallIsJudgedInTheFirstFrameThatTheMusicReachesItsNote)
{
    // 60 / (126 x 4) x 40 = 4.7619 s: the frame of 4.76 s is before it, that of 4.78 s reaches it.
    AddFile(Tools::GetWallComingAudioAsset("Six"), QuietTone(6));
    // The note lies at about 4.76 s, beyond the end of the four-second tone.
    piece.name = "Six";
    piece.BPM = 126;
    piece.notes = {At(40)};
    Load();
    Sheet().Play();
    // This frame is only 1.9 ms short of the note, so even a tolerance of 2 ms would judge the
    // wall too early.
    Frames(238);
    EXPECT_FLOAT_EQ(Walls().time, 4.76f);
    EXPECT_EQ(Judged(), 0);
    Frames(1);
    EXPECT_EQ(Judged(), 1);
    EXPECT_EQ(Counts().miss, 1) << "nobody in the picture";
}

TEST_F(WallClocks, TwoNotesAtOneStepAreBothJudgedInOneFrame)
{
    piece.notes = {At(4), At(8), At(8)}; // 0.5 s and 1 s
    Load();
    Sheet().Play();
    // 49 frames are 0.98 s, past the first note only. The 50th lands exactly on 1 s, which counts
    // as reached.
    Frames(49);
    EXPECT_EQ(Judged(), 1);
    Frames(1);
    EXPECT_EQ(Judged(), 3);
    EXPECT_EQ(Counts().miss, 3);
}

TEST_F(WallClocks, AReplayAfterTheEndJudgesEveryWallAgainOnAClearedScore)
{
    piece.notes = {At(4), At(8), At(12)};
    Load();
    Sheet().Play();
    Advance(4);
    ASSERT_EQ(ends, 1);
    EXPECT_EQ(Judged(), 3);
    EXPECT_EQ(Counts().miss, 3);

    Sheet().RePlay();
    // One frame in, at 0.02 s, no note is due again, so this catches walls still marked as judged
    // and misses still counted from the first run.
    Frames(1);
    EXPECT_EQ(Judged(), 0);
    EXPECT_EQ(Counts().miss, 0);
    EXPECT_EQ(Built().size(), 3) << "the walls are not built again";
    // The clock is now at 1.02 s: the notes at 0.5 s and 1 s are past, the one at 1.5 s is not.
    Advance(1);
    EXPECT_EQ(Judged(), 2);
    Advance(3);
    EXPECT_EQ(Judged(), 3);
    EXPECT_EQ(Counts().miss, 3);
    EXPECT_EQ(ends, 2);
}
