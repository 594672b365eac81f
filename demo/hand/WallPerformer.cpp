/*
 * Turns the loaded sheet music into a timeline of poses and gives the body's pose at a point of
 * that timeline. Now reads the game clock and passes it to StanceAt, which asks Cues for the
 * sorted poses, picks the one that is due and either holds it or blends towards it. Nothing is
 * kept between calls: the cues are rebuilt each time, so a newly loaded piece or a clock that
 * jumps back needs no reset.
 */
#include "WallPerformer.h"

#include "demo/camera/SimulatedCamera.h"
#include "games/wall/play/WallManager.h"
#include "games/wall/play/WallPiece.h"

#include <QtMath>

#include <algorithm>
#include <vector>

using namespace WallComing;

namespace {

struct Cue {
    double time = 0;
    Stance stance;
};

std::vector<Cue> Cues(const EditData& sheet)
{
    std::vector<Cue> cues;
    const double ahead = WallManager::instance ? WallManager::instance->offsetMultipleZ : 0;
    for (const Note& note : sheet.notes) {
        const std::optional<Stance> stance = Stance::Named(note.wallName);
        // A note whose wall names no known stance, or that has no time, gives no cue; the
        // performer passes over it to the next one.
        if (const std::optional<float> time = sheet.NoteTime(note); stance && time)
            cues.push_back({*time + ahead, note.flip ? stance->Mirrored() : *stance});
    }
    // StanceAt takes the first match and treats its neighbour as the previous pose, so the cues
    // must be in time order.
    std::ranges::sort(cues, {}, &Cue::time);
    return cues;
}

} // namespace

namespace WallPerformer {

std::optional<Stance> StanceAt(double gameTime)
{
    const EditData* const piece = WallPiece::Loaded();
    if (!piece)
        return std::nullopt;
    const std::vector<Cue> cues = Cues(*piece);
    const Stance rest = Stance::Named("stand").value();
    // The first cue not yet over. With cues at 10 and 14, clock 10.3 still finds the first and
    // 10.4 the second.
    const auto next = std::ranges::find_if(cues, [gameTime](const Cue& cue) { return cue.time + After >= gameTime; });
    if (next == cues.end())
        return rest;
    if (gameTime >= next->time - Lead)
        return next->stance;
    // On the way from the last pose, or from rest, with the ease of a body that starts and stops.
    const Stance from = next == cues.begin() ? rest : std::prev(next)->stance;
    // The move starts where the last hold ended. For cues at 10 and 14 it runs from 10.3 to 12.8,
    // a span of 2.5.
    const double start = next == cues.begin() ? 0 : std::prev(next)->time + After;
    const double span = next->time - Lead - start;
    // Only a first cue within Lead of zero, met while the clock is still negative, gives a span of
    // zero or less; the test avoids dividing by it.
    const double share = span <= 0 ? 1 : std::clamp((gameTime - start) / span, 0.0, 1.0);
    // The cosine maps 0, 0.25, 0.5 and 1 to 0, about 0.15, 0.5 and 1, so the motion is slow at
    // both ends.
    return from.Toward(next->stance, 0.5 - 0.5 * std::cos(share * M_PI));
}

std::optional<Joints> Now()
{
    const std::optional<Stance> stance = StanceAt(WallPiece::GameClock());
    if (!stance)
        return std::nullopt;
    return stance->Place({320, SimulatedCamera::FloorY}, SimulatedCamera::PerformerHeight);
}

} // namespace WallPerformer
