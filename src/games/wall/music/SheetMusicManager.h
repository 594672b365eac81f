#pragma once

#include "EditData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

#include <QPointer>

class QQmlComponent;

#include <functional>
#include <optional>

namespace WallComing {

/// The loaded piece: its sheet music, its music and the walls of its notes, and the play of all three.
class SheetMusicManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// World units a second at which the walls come.
    Q_PROPERTY(float dropDownSpeed MEMBER dropDownSpeed)

public:
    static inline QPointer<SheetMusicManager> instance;

    using Behaviour::Behaviour;

    /// Keeps the sheet, loads its music and then builds its walls. loaded or loadFailed tells how it went.
    void LoadSheetMusic(const EditData& data);
    /// Builds a wall for each note from its model, in any order as the models arrive; a note whose model cannot be
    /// had builds none.
    void InstantiateWall();
    // These act only on a loaded piece.
    void Play();
    void Pause();
    void Stop();
    /// Every wall judged again, the score cleared, both clocks and the music from the start.
    void RePlay();
    bool CheckSheetMusic() const { return editData.has_value(); }
    void ClearSheetMusic() { editData.reset(); }
    void SheetMusicOver();
    /// Seconds a beat; 0 for a tempo of 0 or less, which has none.
    static float BeatIntervaTime(float bpm);

    /// The music has arrived and every wall that could be built has.
    bool IsReady() const { return m_musicReady && m_wallsAwaited == 0; }

    std::optional<EditData> editData;
    float dropDownSpeed = 1;
    float audioLenght = 0;
    std::function<void()> sheetMusicOver;

    /// Once a load is ready.
    Event<> loaded;
    /// When the sheet's music cannot be had, with the reason; the walls of models that are missing do not count.
    Event<QString> loadFailed;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fail(const QString& reason);
    void WallArrived(int load);
    void BuildWall(const QString& assetName, QQmlComponent* model, const Note& note);
    /// Starts both clocks as a play does: the count-down over the music's length, the walls' clock on the music.
    void StartClocks();

    int m_load = 0;          ///< Counts loads, so that what a superseded one asked for is dropped.
    int m_wallLoad = 0;      ///< Likewise for building the walls.
    int m_wallsAwaited = -1; ///< Walls still to arrive; -1 before they are asked for.
    bool m_musicReady = false;
};

} // namespace WallComing
