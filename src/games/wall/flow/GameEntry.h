#pragma once

#include "games/wall/music/EditData.h"
#include "games/wall/pages/MenuCtrl.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace WallComing {

/// The wall game's flow, on the scene's entry object: it loads the piece, calibrates the player in the box, plays
/// once the music and the walls have arrived, and opens the score page at the end of the music. A replay calibrates
/// again and plays from the start. Not the app's registry of services, which is ::GameEntry.
class GameEntry : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString jsonName MEMBER jsonName)
    Q_PROPERTY(WallComing::MenuCtrl* menuCtrl MEMBER menuCtrl)
    /// The game plays: the interface shows, the clocks run and the walls are judged.
    OBSERVABLE(bool, isPlaying, setIsPlaying, false)
    /// The calibration is done and the music has not arrived yet.
    OBSERVABLE(bool, waitingForMusic, setWaitingForMusic, false)

public:
    using Behaviour::Behaviour;

    /// The flow of the scene that is loaded, for the score page's replay.
    static inline QPointer<GameEntry> instance;

    static inline const QString LoadFailedKey = QStringLiteral("WallComing.The music of the game could not be loaded");

    void InitStart();
    void Play();
    void PlayOver();
    /// Pauses the piece.
    void Pass();
    /// Calibrates again and plays the piece from the start: the score page's replay.
    void RePlay();

    QString jsonName;
    std::optional<EditData> editData;
    QPointer<MenuCtrl> menuCtrl;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Begin();
    /// Runs `then` once the piece is ready to play; a load that fails leaves the game.
    Routine WhenReady(std::function<void()> then);
    void OnExit();
    void OnLoadFailed(const QString& reason);
    void SetPlaying(bool playing);

    RoutineHandle m_waiting;
    bool m_failed = false;
};

} // namespace WallComing
