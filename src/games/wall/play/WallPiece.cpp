#include "WallPiece.h"

namespace WallPiece {

namespace {

const WallComing::EditData* s_piece = nullptr;
float s_clock = 0;
float s_speed = 1;

} // namespace

const WallComing::EditData* Loaded()
{
    return s_piece;
}

float GameClock()
{
    return s_clock;
}

float DropDownSpeed()
{
    return s_speed;
}

void Set(const WallComing::EditData* piece, float clock, float speed)
{
    s_piece = piece;
    s_clock = clock;
    s_speed = speed;
}

} // namespace WallPiece
