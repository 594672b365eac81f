#pragma once

/// The body points that games can follow, by their number among the detector's 33 landmarks. Left and right are the
/// person's own.
enum class EPosePoint : int {
    nose = 0,
    left_wrist = 15,
    left_pinky = 17,
    left_index = 19,
    right_wrist = 16,
    right_pinky = 18,
    right_index = 20,
    left_ankle = 27,
    left_heel = 29,
    left_foot_index = 31,
    right_ankle = 28,
    right_heel = 30,
    right_foot_index = 32,
};
