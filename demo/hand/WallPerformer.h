#pragma once

#include "demo/figure/Stance.h"

#include <optional>

/// Lets the drawn performer play the rhythm wall game: it takes the pose of each wall that comes, named by the wall's
/// model and mirrored for a flipped wall, holds it from a moment before the wall arrives until just after, and moves
/// to the next between them. It reads the loaded sheet music and the game clock; with no game loaded it stands.
namespace WallPerformer {

/// How long the pose is held before a wall arrives and after it has passed, in seconds.
inline constexpr double Lead = 1.2;
inline constexpr double After = 0.3;

/// The stance to take at that time of the game clock; none while no sheet music is loaded.
std::optional<Stance> StanceAt(double gameTime);
/// The same, as the joints of the camera's performer now.
std::optional<Joints> Now();

} // namespace WallPerformer
