/*
 * Gives callers the piece, clock and speed without their checking the managers: lacking those, the
 * piece is null, the clock 0 and the speed 1.
 */
#include "WallPiece.h"

#include "games/wall/music/SheetMusicManager.h"
#include "games/wall/music/TimingManager.h"

using namespace WallComing;

namespace WallPiece {

const EditData* Loaded()
{
    const SheetMusicManager* const music = SheetMusicManager::instance;
    // Points to the manager's own piece, not to a copy.
    return music && music->editData ? &*music->editData : nullptr;
}

float GameClock()
{
    const TimingManager* const clocks = TimingManager::instance;
    return clocks && clocks->timing ? clocks->timing->time : 0.f;
}

float DropDownSpeed()
{
    return SheetMusicManager::instance ? SheetMusicManager::instance->dropDownSpeed : 1.f;
}

} // namespace WallPiece
