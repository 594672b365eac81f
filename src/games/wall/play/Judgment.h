#pragma once

namespace WallComing {

/// How well the body fitted a wall's opening.
enum class Judgment : int {
    excellent = 0,
    great = 1,
    good = 2,
    miss = 3,
};

} // namespace WallComing
