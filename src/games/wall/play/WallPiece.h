#pragma once

#include "games/wall/music/EditData.h"

/// What the walls, the score and the performer read of the piece that is loaded and of the clock that drives the
/// walls, in one place.
namespace WallPiece {

/// The sheet music of the loaded piece; none before it is loaded.
const WallComing::EditData* Loaded();
/// The game clock: the music's position while the game plays, in seconds; 0 without a clock.
float GameClock();
/// World units a second at which the walls come.
float DropDownSpeed();

} // namespace WallPiece
