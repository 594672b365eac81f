#pragma once

#include <QString>

/// The developers' pose tools' content, read by the real detector from the drawn performer as the demo's camera
/// shows it: a stored pose of each of a few stances (Poses/NAME.txt, in the JSON form of a capture) and a short
/// reference clip (ssi.data: a frame every 100 ms, in pixels of a 640 by 480 picture).
namespace DevScenesContent {

/// The stances of the stored poses, no two of which match each other.
inline constexpr const char* StoredStances[] = {"t-pose", "arms-up", "hands-on-hips", "left-hand-up", "goalpost"};

/// Throws when a file cannot be written or the detector does not start.
void Write(const QString& folder);

} // namespace DevScenesContent
