#pragma once

#include <QString>

/// Writes the games' sound effects into the folder as 16-bit mono WAV files (src/games/kit/sounds/).
void MakeGameSounds(const QString& folder);
