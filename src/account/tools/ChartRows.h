#pragma once

#include "backend/records/StatisticsRecords.h"

/// The rows of the statistics charts.
namespace Brennolt::Tool {

using Rows = QList<RowsItem>;

/// One row for each week ("all"), "year", "month" or "day" from start to end, with the server's rows in their places.
Rows CreateRowsData(const Rows& serverRows, const QDateTime& start, const QDateTime& end, const QString& kind,
                    const QString& labelFormat);
Rows CreateNullRows_Week(const QDateTime& start, const QDateTime& end);
Rows CreateNullRows_Year(const QDateTime& start, const QDateTime& end);
Rows CreateNullRows_Month(const QDateTime& start, const QDateTime& end);
Rows CreateNullRows_Day(const QDateTime& start, const QDateTime& end);
Rows ReplaceRows(Rows rows, const Rows& serverRows, const QDateTime& start, const QString& labelFormat);
/// How many periods the row lies after the start; -1 for a label format that names no period.
int CalculationIndex(const RowsItem& serverRow, const QDateTime& start, const QString& labelFormat);
/// The rows with their labels and calories alone.
Rows ChangeChartData(const Rows& rows);

} // namespace Brennolt::Tool
