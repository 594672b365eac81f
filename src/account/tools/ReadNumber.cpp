/*
 * Parses reply texts into numbers, with 0 for whatever cannot be represented.
 */
#include "ReadNumber.h"

#include <cmath>
#include <limits>

namespace ReadNumber {

float Decimal(const QString& text)
{
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

int Integer(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The range is checked before the cast, which is undefined for a double outside int.
    if (!ok || !std::isfinite(value) || std::abs(value) > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

} // namespace ReadNumber
