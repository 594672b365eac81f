#pragma once

#include "demo/figure/Stance.h"

#include <QString>

/// The rhythm wall game's piece "Pulse" as walls: its sheet music (Notes/Pulse.json), a wall model for each pose it
/// uses (Walls/NAME.qml, named by the pose) and the four rating pictures (Ratings/).
namespace WallContent {

/// The joints of a wall's pose in the wall model's pixels, as the game's skeleton shows a person who stands so in
/// front of the camera; index by the pose's key points.
Joints ModelJoints(const Stance& stance);

void Write(const QString& folder);

} // namespace WallContent
