#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

/// The periods of the statistics records.
namespace Brennolt::Tool {

// Periods. A week key is a year followed by a week number; weeks run from Monday, and week 1 holds 1 January. A text
// that does not have its format throws.

QDateTime GetWeekStartTime(const QString& weekKey);
QDateTime GetWeekEndTime(const QString& weekKey);
QDateTime ServerDataToDataTime(const QString& text, const QString& format);
/// The week's label, such as "12-26/01-01".
QString ServerDataToDataTime_Week(const QString& weekKey);
int DateTimeToDays(const QDateTime& time);
int WeekOfYear(const QDateTime& time, const QLocale& culture);

} // namespace Brennolt::Tool
