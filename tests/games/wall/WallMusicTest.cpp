/*
 * Covers the data and sound side of the wall game: note times, the sheet's JSON, the asset keys of
 * a content folder, loading a sheet and the music manager's sources. The sheet and key tests are
 * plain functions of their input and need no fixture. The others use WallMusic, which registers
 * files as assets, installs a simulated player that writes to a shared log and steps frames of
 * 0.02 s. Asset keys must be registered before the code that asks for them runs.
 */
#include "demo/sound/SimulatedSoundPlayer.h"
#include "games/wall/music/EditData.h"
#include "games/wall/music/LoadEditDataJsonManager.h"
#include "games/wall/music/MusicManager.h"
#include "games/wall/music/WallAssets.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedGames.h"

#include <QFile>
#include <QTemporaryDir>

using namespace WallComing;

namespace {

/// Silent stereo music of that length.
std::shared_ptr<const SoundSamples> Silence(float seconds, int rate = 48000)
{
    auto samples = std::make_shared<SoundSamples>();
    samples->rate = rate;
    // Two samples are stored for each moment, one a channel: 3 s at 48000 gives 144000 moments and
    // 288000 values. Rounding keeps an inexact float length from losing the last one.
    samples->data.assign(size_t(2 * std::llround(double(seconds) * rate)), 0.0f);
    return samples;
}

class WallMusic : public SteppedGames {
protected:
    WallMusic()
    {
        Devices::Install<SoundPlayer>([log = played] { return std::make_unique<SimulatedSoundPlayer>(log); });
    }

    /// A file asset of that text under that key.
    void AddFile(const QString& key, const QByteArray& text)
    {
        const QString path = files.filePath(QString::number(++m_files));
        QFile file(path);
        // A failed assertion leaves just this helper, not the test that called it.
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        // The text is flushed when the file closes at the end of this function, before a test can
        // ask for the key.
        file.write(text);
        Assets::Instance().Add({{AssetKind::File, key, path}});
    }

    MusicManager& NewMusicManager()
    {
        return *AddComponent<MusicManager>(NewObject("Music", SceneManager::Instance().ActiveRoot()));
    }

    const std::shared_ptr<SimulatedSoundPlayer::Log> played = std::make_shared<SimulatedSoundPlayer::Log>();
    const QTemporaryDir files;

private:
    int m_files = 0;
};

} // namespace

TEST(WallSheetMusic, ANotesTimeIsItsStepsOnTheGridOfThePiece)
{
    EditData piece;
    piece.BPM = 126;
    piece.LPB = 4;
    Note note;
    note.num = 40;
    note.LPB = 8; // the note's own grid is the authoring tool's and does not count
    // 40 steps * 60 / (126 * 4) = 4.7619 s. Had the note's 8 been used, the result would be half
    // of that.
    EXPECT_NEAR(piece.NoteTime(note).value_or(-1), 4.7619f, 0.0001f);
    note.num = 0;
    EXPECT_EQ(piece.NoteTime(note), 0.0f);

    // The note still stands at step 0 here, so even a note at the very start has no time without a
    // positive tempo and grid.
    for (auto [bpm, lpb] : {std::pair{0, 4}, {120, 0}, {0, 0}, {-120, 4}}) {
        piece.BPM = bpm;
        piece.LPB = lpb;
        EXPECT_EQ(piece.NoteTime(note), std::nullopt) << bpm << " BPM, " << lpb << " LPB never arrives";
    }
}

TEST(WallSheetMusic, TheFileIsIndentedJsonInTheOrderOfTheFieldsAndReadsBack)
{
    EditData piece;
    piece.name = "Pulse";
    piece.BPM = 120;
    Note note;
    note.num = 32;
    note.wallName = "Star";
    note.flip = true;
    // These values are exact in binary, so the comparison after reading back needs no tolerance.
    note.judgmentPoint.leftHandPoint = {-1.5f, 2.25f, 0};
    // A note can hold notes, so writing and reading have to recurse.
    note.notes.append(Note{});
    piece.notes = {note, Note{}};

    const QByteArray text = WriteEditData(piece);
    const QList<QByteArray> keys = {"\"LPB\": 4",   "\"name\": \"Pulse\"", "\"maxBlock\"",
                                    "\"BPM\": 120", "\"offset\"",          "\"notes\": ["};
    // A missing key is found at -1, which is not greater than this start value or any later
    // position, so absence fails the check as well as wrong order.
    qsizetype at = -1;
    for (const QByteArray& key : keys) {
        const qsizetype found = text.indexOf(key);
        EXPECT_GT(found, at) << key.toStdString() << " in order in\n" << text.toStdString();
        at = found;
    }
    EXPECT_TRUE(text.contains("\n    \"name\"")) << "one field a line, indented";
    EXPECT_TRUE(text.contains("\"leftHandPoint\": {\n")) << text.toStdString();

    const std::optional<EditData> back = ReadEditData(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Pulse");
    EXPECT_EQ(back->BPM, 120);
    ASSERT_EQ(back->notes.size(), 2);
    EXPECT_EQ(back->notes[0].num, 32);
    EXPECT_EQ(back->notes[0].wallName, "Star");
    EXPECT_TRUE(back->notes[0].flip);
    EXPECT_EQ(back->notes[0].judgmentPoint.leftHandPoint, QVector3D(-1.5f, 2.25f, 0));
    EXPECT_EQ(back->notes[0].notes.size(), 1);

    // Marks of JSON inside a text are the text's own.
    piece.name = "Pulse \"{[,:]}\" \\";
    // If reading failed, the default sheet's name would be compared and would not match, so no
    // separate check is needed.
    EXPECT_EQ(ReadEditData(WriteEditData(piece)).value_or(EditData{}).name, piece.name);

    // Valid JSON that is not an object is refused, and so is an object that is cut short.
    EXPECT_EQ(ReadEditData("[1, 2]"), std::nullopt);
    EXPECT_EQ(ReadEditData("{\"BPM\": 1"), std::nullopt);
}

TEST(WallSheetMusic, TheContentFolderGivesTheKeysOfTheGame)
{
    const QTemporaryDir folder;
    for (const char* file : {"Notes/Pulse.json", "Music/Pulse.ogg", "Walls/Star.qml", "Sounds/pass.wav"}) {
        // Opening a file for writing creates the file but not its folder.
        QDir(folder.path()).mkpath(QFileInfo(QString(file)).path());
        // The files stay empty, as the keys come from folder and file names alone.
        QFile(folder.filePath(file)).open(QFile::WriteOnly);
    }
    std::map<QString, std::pair<AssetKind, QString>> rows;
    for (const Asset& row : ContentAssets(folder.path()))
        rows[row.name] = {row.kind, row.path};
    // The count must come before the lookups below, because operator[] on a map adds a row for an
    // unknown key. Four rows also show that no two files share a key.
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows["Assets/Korvato/WallComing/SheetMusicData/Notes/Pulse.json"],
              std::pair(AssetKind::File, folder.filePath("Notes/Pulse.json")));
    EXPECT_EQ(rows["Assets/Korvato/WallComing/SheetMusicData/Music/Pulse.ogg"].first, AssetKind::File);
    // Wall layouts are QML files on disk, but the game asks for them by a .prefab key.
    EXPECT_EQ(rows["Assets/Korvato/WallComing/SheetMusicData/Walls/Star.prefab"],
              std::pair(AssetKind::Template, folder.filePath("Walls/Star.qml")));
    EXPECT_EQ(Tools::GetWallComingNoteAsset("Pulse"), "Assets/Korvato/WallComing/SheetMusicData/Notes/Pulse.json");
    EXPECT_EQ(Tools::GetWallComingAudioAsset("Pulse"), "Assets/Korvato/WallComing/SheetMusicData/Music/Pulse.ogg");
    EXPECT_EQ(Tools::GetWallComingWallAsset("Star"), "Assets/Korvato/WallComing/SheetMusicData/Walls/Star.prefab");
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ContentAssets(folder.filePath("none")).empty());
}

TEST_F(WallMusic, ASheetArrivesOrItsFailureDoes)
{
    AddFile(Tools::GetWallComingNoteAsset("Good"), R"({"BPM": 120, "name": "Good", "notes": [{"num": 8}]})");
    AddFile(Tools::GetWallComingNoteAsset("Broken"), "{\"BPM\": ");
    struct Answer {
        std::optional<EditData> sheet;
        QString failure;
        // Counting the calls catches an answer given twice, or a success followed by a failure,
        // which the other two fields would hide.
        int answers = 0;
    };
    std::map<QString, Answer> answers;
    for (const QString name : {"Good", "Broken", "Missing"}) {
        LoadEditDataJsonManager::LoadJson(
            name,
            [&, name](const EditData& data) {
                answers[name].sheet = data;
                ++answers[name].answers;
            },
            [&, name](const QString& reason) {
                answers[name].failure = reason;
                ++answers[name].answers;
            });
    }
    Frames(2);
    ASSERT_TRUE(answers["Good"].sheet);
    EXPECT_EQ(answers["Good"].sheet->notes.value(0).num, 8);
    EXPECT_EQ(answers["Good"].sheet->LPB, 4) << "the default grid";
    for (const QString name : {"Good", "Broken", "Missing"})
        EXPECT_EQ(answers[name].answers, 1) << name.toStdString();
    EXPECT_TRUE(answers["Broken"].failure.contains("Notes/Broken.json")) << answers["Broken"].failure.toStdString();
    // Nothing is registered under this key, and the caller still gets a reason rather than
    // silence.
    EXPECT_FALSE(answers["Missing"].failure.isEmpty());
}

TEST_F(WallMusic, TheMusicPositionRunsOnTheClockWhilePlaying)
{
    MusicManager& music = NewMusicManager();
    EXPECT_EQ(MusicManager::instance, &music);
    // Despite its name, this returns true when the source has a clip and false when it has none.
    EXPECT_FALSE(music.ErrorMessge(AudioType::MusicAudio));
    music.Play(AudioType::MusicAudio); // no clip: nothing
    Frames(5);
    EXPECT_EQ(music.GetMusicTime(), 0);
    EXPECT_EQ(music.GetMusicTotalLength(), 0);

    music.AddAudioClip(AudioClip::Music("Piece", Silence(3)), AudioType::MusicAudio);
    EXPECT_TRUE(music.ErrorMessge(AudioType::MusicAudio));
    EXPECT_FLOAT_EQ(music.GetMusicTotalLength(), 3);
    music.Play(AudioType::MusicAudio);
    EXPECT_EQ(music.GetMusicTime(), 0) << "the frame in which it starts hears its start";
    Frames(50);
    // 50 frames of 0.02 s make one second.
    EXPECT_FLOAT_EQ(music.GetMusicTime(), 1.0f);

    music.Pause(AudioType::MusicAudio);
    Frames(25);
    EXPECT_FLOAT_EQ(music.GetMusicTime(), 1.0f);
    // Play after a pause goes on from 1.0 s, so 25 more frames lead to 1.5 s.
    music.Play(AudioType::MusicAudio);
    Frames(25);
    EXPECT_FLOAT_EQ(music.GetMusicTime(), 1.5f);

    // With an argument this call sets the position: 2.5 s and 10 frames give 2.7 s.
    music.GetMusicTime(2.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(music.GetMusicTime(), 2.7f);
    EXPECT_FALSE(music.MusicHasEnded());
    // Another 0.4 s would reach 3.1 s, but the position is held at the clip's length.
    Frames(20);
    EXPECT_FLOAT_EQ(music.GetMusicTime(), 3.0f) << "it stays at its end";
    EXPECT_TRUE(music.MusicHasEnded());

    music.RePlay(AudioType::MusicAudio);
    EXPECT_FALSE(music.MusicHasEnded());
    Frames(5);
    // RePlay went back to zero and started at once, so five frames give 0.1 s.
    EXPECT_FLOAT_EQ(music.GetMusicTime(), 0.1f);
    // Unlike Pause, Stop goes back to the start, and the frames after it do not move the position.
    music.Stop(AudioType::MusicAudio);
    Frames(5);
    EXPECT_EQ(music.GetMusicTime(), 0);
}

TEST_F(WallMusic, TheEffectsComeFromTheirKeysAndPlayOnTheirOwnSources)
{
    QFile wav(SourcePath("src/games/kit/sounds/right.wav"));
    ASSERT_TRUE(wav.open(QFile::ReadOnly));
    AddFile("Effects/pass.wav", wav.readAll());
    auto* const object = NewObject("Music2", SceneManager::Instance().ActiveRoot());
    // Built by hand rather than through NewMusicManager, because the clip keys must be in place
    // before Wake loads them.
    auto* const second = new MusicManager;
    second->passAudioClip = "Effects/pass.wav";
    second->missAudioClip = "Effects/none.wav";
    second->setParent(object);
    second->Wake();
    EXPECT_TRUE(second->ErrorMessge(AudioType::PassAudio));
    EXPECT_FALSE(second->ErrorMessge(AudioType::MissAudio)) << "a missing sound leaves its source empty";
    // A length above zero shows that the file was really decoded, not just found.
    EXPECT_GT(second->Source(AudioType::PassAudio).clip->length, 0.05f);
    second->Play(AudioType::PassAudio);
    second->Play(AudioType::MissAudio);
    // Both effects were asked for, but the one without a clip leaves no entry in the log.
    ASSERT_EQ(played->played.size(), 1u);
    EXPECT_FALSE(played->played[0].loop);
    EXPECT_EQ(object->childItems().size(), 4) << "four sources on its own object";
}
