#pragma once

#include <array>

namespace Tools {

/// The pairs of points between which the 3D skeleton draws a line.
inline constexpr std::array<std::array<int, 2>, 13> DrawLinePoint{
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 6}, {6, 7}, {1, 14}, {8, 9}, {9, 10}, {11, 12}, {12, 13}, {8, 11}}};

} // namespace Tools
