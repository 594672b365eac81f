/*
 * Loads a piece in stages and then runs its clocks, music and walls together. LoadSheetMusic
 * fetches the audio, has it decoded, hands the clip to MusicManager and calls InstantiateWall,
 * which requests a model for each note. The answers come through callbacks, so each request
 * carries the number of its load, and an answer whose number is out of date is dropped. When the
 * music is ready and the count of awaited walls reaches 0, loaded is raised. Play, Pause, Stop and
 * RePlay need a sheet and log an error without one.
 */
#include "SheetMusicManager.h"

#include "MusicManager.h"
#include "TimingManager.h"
#include "WallAssets.h"
#include "games/wall/play/ScoreManager.h"
#include "games/wall/play/Wall.h"
#include "games/wall/play/WallManager.h"
#include "platform/devices/SoundDecoding.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "shell/Tools.h"

#include <QQmlComponent>

namespace WallComing {

void SheetMusicManager::Awake()
{
    instance = this;
}

void SheetMusicManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void SheetMusicManager::LoadSheetMusic(const EditData& data)
{
    editData = data;
    // Raising both counters disowns whatever is still under way. If load 2 starts while the music
    // of load 1 is being decoded, that callback holds 1, finds m_load at 2 and returns.
    const int load = ++m_load;
    ++m_wallLoad;
    m_musicReady = false;
    // With -1, IsReady stays false until InstantiateWall has set the real count, even once the
    // music is there.
    m_wallsAwaited = -1;
    const auto failed = WhileAlive([this, load](const QString& assetName, const QString& reason) {
        if (load == m_load)
            Fail(assetName + ": " + reason);
    });
    Tools::LoadAssest(Tools::GetWallComingAudioAsset(data.name),
                      WhileAlive([this, load, failed](const QString& assetName, const QVariant& asset, float) {
                          if (load != m_load)
                              return;
                          DecodeSoundLater(asset.toByteArray(), this,
                                           [this, load, failed, assetName](std::shared_ptr<const SoundSamples> samples,
                                                                           const QString& reason) {
                                               // This callback is not wrapped in WhileAlive as the
                                               // others are, so it checks for destruction itself.
                                               if (load != m_load || IsDestroyed())
                                                   return;
                                               if (!samples)
                                                   return failed(assetName, reason);
                                               const AudioClip clip = AudioClip::Music(assetName, std::move(samples));
                                               Log::Info("音頻文件長度:" + QString::number(clip.length));
                                               audioLenght = clip.length;
                                               if (MusicManager::instance)
                                                   MusicManager::instance->AddAudioClip(clip, AudioType::MusicAudio);
                                               // Set before the walls are requested: a sheet
                                               // without notes raises loaded inside
                                               // InstantiateWall, and only if the music already
                                               // counts as ready.
                                               m_musicReady = true;
                                               InstantiateWall();
                                           });
                      }),
                      failed);
}

void SheetMusicManager::Fail(const QString& reason)
{
    Log::Error("The piece cannot be played: " + reason);
    loadFailed.Raise(reason);
}

void SheetMusicManager::WallArrived(int load)
{
    // Drops answers for an earlier set of walls, and keeps the count from falling below 0.
    if (load != m_wallLoad || m_wallsAwaited <= 0)
        return;
    // Failed models count as arrived too. With three notes and one missing model the count still
    // goes 3, 2, 1, 0, and loaded is raised on the last answer.
    if (--m_wallsAwaited == 0 && IsReady())
        loaded.Raise();
}

void SheetMusicManager::InstantiateWall()
{
    if (WallManager* const walls = WallManager::instance) {
        // The list is emptied before the walls are destroyed, so the loop runs over a list of its
        // own and the manager keeps no pointers to the old walls.
        for (const QPointer<Wall>& wall : std::exchange(walls->Walls, {})) {
            if (wall)
                wall->DestorySelf();
        }
    }
    const int load = ++m_wallLoad;
    const QList<Note> notes = editData ? editData->notes : QList<Note>();
    // The full count is set before the first request, so an early answer cannot bring it to 0
    // while others are still to be requested.
    m_wallsAwaited = int(notes.size());
    // Without notes no wall will arrive to raise the event, so it is raised here.
    if (notes.isEmpty() && IsReady())
        loaded.Raise();
    for (const Note& note : notes) {
        Tools::LoadAssest(Tools::GetWallComingWallAsset(note.wallName),
                          WhileAlive([this, load, note](const QString& assetName, const QVariant& asset, float) {
                              if (load == m_wallLoad)
                                  BuildWall(assetName, asset.value<QQmlComponent*>(), note);
                              // Called even if BuildWall made nothing; otherwise one bad model
                              // would keep the piece from becoming ready.
                              WallArrived(load);
                          }),
                          WhileAlive([this, load](const QString& assetName, const QString& reason) {
                              Log::Warning(QString("No wall \"%1\": %2").arg(assetName, reason));
                              WallArrived(load);
                          }));
    }
}

void SheetMusicManager::BuildWall(const QString& assetName, QQmlComponent* model, const Note& note)
{
    WallManager* const walls = WallManager::instance;
    if (!walls)
        return;
    QQuickItem* const object = Assets::Instantiate(model, walls->item());
    if (!object)
        return Log::Warning(QString("The wall \"%1\" makes no object").arg(assetName));
    // A model may bring its own Wall component; one is added only if it does not.
    Wall* wall = GetComponent<Wall>(object);
    if (!wall)
        wall = AddComponent<Wall>(object);
    // The note is set before the wall joins the list, so whoever walks the list finds walls that
    // have their notes.
    wall->SetNote(note);
    walls->Walls.append(wall);
}

void SheetMusicManager::StartClocks()
{
    TimingManager* const clocks = TimingManager::instance;
    if (!clocks || !clocks->timing || !clocks->timingShow)
        return;
    // TimeStart takes the clock's current time as the slider's maximum, so the length must be set
    // first. A piece of 180 seconds gives a slider that runs to 180.
    clocks->timingShow->time = audioLenght;
    clocks->timingShow->TimeStart(Timing::TimingMode::Countdown);
    clocks->timing->TimeStart(Timing::TimingMode::CountupToAudioTime);
}

void SheetMusicManager::Play()
{
    if (!CheckSheetMusic())
        return Log::Error("未加載曲譜或曲譜為NULL");
    StartClocks();
    if (MusicManager::instance)
        MusicManager::instance->Play(AudioType::MusicAudio);
}

void SheetMusicManager::Pause()
{
    if (!CheckSheetMusic())
        return Log::Error("未加載曲譜或曲譜為NULL");
    // The count-down needs no pause of its own: it works out its time from the music's position.
    if (TimingManager::instance && TimingManager::instance->timing)
        TimingManager::instance->timing->TimePause();
    if (MusicManager::instance)
        MusicManager::instance->Pause(AudioType::MusicAudio);
}

void SheetMusicManager::Stop()
{
    if (!CheckSheetMusic())
        return Log::Error("未加載曲譜或曲譜為NULL");
    if (TimingManager::instance && TimingManager::instance->timing) {
        // TimeStop only halts the clock and leaves its time standing, so the time is set to 0
        // here.
        TimingManager::instance->timing->time = 0;
        TimingManager::instance->timing->TimeStop();
    }
    if (MusicManager::instance)
        MusicManager::instance->Stop(AudioType::MusicAudio);
}

void SheetMusicManager::RePlay()
{
    if (!CheckSheetMusic())
        return Log::Error("未加載曲譜或曲譜為NULL");
    if (WallManager* const walls = WallManager::instance) {
        for (Wall* wall : std::as_const(walls->Walls)) {
            if (wall)
                wall->IsUsed = false;
        }
    }
    if (ScoreManager::instance)
        ScoreManager::instance->ClearScore();
    if (TimingManager* const clocks = TimingManager::instance) {
        for (Timing* clock : {clocks->timing, clocks->timingShow}) {
            if (clock) {
                // The restart zeroes both clocks; StartClocks below then gives the count-down its
                // full length again.
                clock->TimeRestart();
                clock->gameTime = 0;
            }
        }
    }
    // A replay may follow a play that never started (left during the first calibration): the clocks take their
    // modes here as a play gives them.
    StartClocks();
    if (MusicManager::instance)
        MusicManager::instance->RePlay(AudioType::MusicAudio);
}

void SheetMusicManager::SheetMusicOver()
{
    if (sheetMusicOver)
        sheetMusicOver();
}

float SheetMusicManager::BeatIntervaTime(float bpm)
{
    // For example, 120 beats a minute give 0.5 seconds a beat.
    return bpm > 0 ? 60 / bpm : 0;
}

} // namespace WallComing
