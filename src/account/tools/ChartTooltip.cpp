/*
 * Turns the chart's pointer state into an entry index and formats that entry, or hides the tooltip
 * when there is none.
 */
#include "ChartTooltip.h"

#include <cmath>
#include <limits>

std::optional<int> ChartTooltip::PointedIndex() const
{
    if (isValueChart)
        return dataIndexes.isEmpty() ? std::nullopt : std::optional(dataIndexes.first());
    const QList<double>& values = isXAxisValue ? yValues : xValues;
    // The negated comparison also rejects NaN, which must not reach the cast to int.
    if (values.isEmpty() || !(std::abs(values.first()) < std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(values.first());
}

QString ChartTooltip::KorvatoGetFormatterContent() const
{
    if (const std::optional<int> index = PointedIndex(); index && *index >= 0)
        return format(*index);
    if (hide)
        hide();
    return {};
}
