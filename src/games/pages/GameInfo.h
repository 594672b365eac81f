#pragma once

#include "shell/data/DataNodeVariables.h"

#include <QImage>
#include <QString>
#include <QUrl>

/// A pose game as the games page hands it to its detail page and on to the mask that loads it.
struct GameInfo {
    QImage Cover;
    QString GameName;
    /// Minutes and seconds, separated by an apostrophe: "2'35".
    QString GameDuration;
    QString GameDesc;
    QString Calories;
    QString Difficulty;
    /// The scene that plays it.
    QString GameScene;
};

namespace GameDataKeys {
/// The game scene that the mask loaded last, which the game's own buttons unload or reload.
inline const QString CurrentGameScene = "CurrentGameScene";
} // namespace GameDataKeys

using VarCurrentGameScene = DataNodeVariable<QString, GameDataKeys::CurrentGameScene>;

/// Whole seconds of "minutes'seconds" ("1'38" is 98); 0 for anything else.
int GameBarSeconds(const QString& duration);

/// A cover picture of the games' own, drawn at the size the tiles and detail pages show.
QImage GameCover(const QUrl& source);
