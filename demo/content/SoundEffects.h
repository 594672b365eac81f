#pragma once

#include <QString>

/// Writes the games' sound effects into the folder as 16-bit mono WAV files (src/games/kit/sounds/).
void MakeGameSounds(const QString& folder);

/// Writes the wall game's three effects, pass.wav, good.wav and miss.wav, into the folder in the same form.
void MakeWallSounds(const QString& folder);
