/*
 * Non-finite values are ignored; others are clamped, applied to the coach even when unchanged, and
 * signalled only on change.
 */
#include "SliderChangeSize.h"

#include <algorithm>
#include <cmath>

void SliderChangeSize::SetVal(float value)
{
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, MinScale, MaxScale);
    if (coach)
        coach->setScale(value);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}
