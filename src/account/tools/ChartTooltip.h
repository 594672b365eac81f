#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// What the pointer is on in a chart with axes, which tells a page the entry that the user tapped.
struct ChartTooltip {
    bool isValueChart = false; ///< All its axes are value axes.
    bool isXAxisValue = false;
    QList<int> dataIndexes;
    QList<double> xValues;
    QList<double> yValues;

    /// An entry's tooltip. On a category axis its first line is the entry's label.
    std::function<QString(int index)> format;
    /// Takes the tooltip off the chart.
    std::function<void()> hide;

    /// The pointed entry's tooltip, and the first line of that. With no such entry they are empty and hide the tooltip.
    QString KorvatoGetFormatterContent() const;
    QString KorvatoGetFormatterContentIndexString() const { return KorvatoGetFormatterContent().section('\n', 0, 0); }

private:
    std::optional<int> PointedIndex() const;
};
