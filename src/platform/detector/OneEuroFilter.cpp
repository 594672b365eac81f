/*
 * Low-passes each axis with a cut-off that follows its own smoothed speed; the first point passes
 * unchanged and seeds the state.
 */
#include "OneEuroFilter.h"

#include <cmath>
#include <numbers>

QVector3D OneEuroFilter::Apply(QVector3D point, float seconds, float scale, Tuning tuning)
{
    const std::optional<QVector3D> previous = std::exchange(m_raw, point);
    if (!previous)
        return m_smoothed = point;

    constexpr float SpeedCutoff = 1;
    const auto weight = [seconds](float cutoff) {
        // At a cut-off of 1 Hz and 0.04 s between points, the new value counts for about 0.2.
        return 1 / (1 + 1 / (2 * std::numbers::pi_v<float> * cutoff * seconds));
    };
    // From the second point on, seconds and scale must be above zero.
    m_speed += ((point - *previous) / seconds / scale - m_speed) * weight(SpeedCutoff);
    for (int axis = 0; axis < 3; ++axis) {
        const float cutoff = tuning.minimumCutoff + tuning.beta * std::abs(m_speed[axis]);
        m_smoothed[axis] += (point[axis] - m_smoothed[axis]) * weight(cutoff);
    }
    return m_smoothed;
}
