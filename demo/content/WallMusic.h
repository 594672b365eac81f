#pragma once

#include <QString>

/// "Pulse", the wall game's piece: 120 beats a minute in 4/4, 96 s, in A minor. A kick on every beat, hats on the
/// eighths, a bass line and a melody in sections: an intro of four bars, two verses, a chorus, a breakdown, the chorus
/// twice more and an outro that ends on the last beat.
namespace WallMusic {

constexpr int Rate = 44100;
constexpr double Tempo = 120;
constexpr double Seconds = 96;

/// Writes the piece as Ogg Vorbis to Music/Pulse.ogg below the folder, and the three effects to Sounds/.
void Write(const QString& folder);

} // namespace WallMusic
