/*
 * Builds a chart's rows from a gapless run of zero rows, one for each period from start to end, so
 * that a period without data keeps its place. CreateRowsData picks the builder by kind,
 * ReplaceRows puts the server's rows over the zeros at the index that CalculationIndex derives
 * from their labels, and ChangeChartData strips the result. The kind and the label format arrive
 * separately and must mean the same period, since the index is counted in the label's unit.
 */
#include "ChartRows.h"

#include "backend/records/Periods.h"

#include <QRegularExpression>

namespace Brennolt::Tool {

namespace {

// The end is inclusive: equal start and end give one row, an invalid start or an earlier end gives
// none. makeRow also receives the start of the following period.
Rows CreateNullRows(const QDateTime& start, const QDateTime& end, auto next, auto makeRow)
{
    Rows rows;
    for (QDateTime time = start; time.isValid() && time <= end; time = next(time))
        rows << makeRow(time, next(time));
    return rows;
}

/// Month and day with the separator of the user's culture.
QString MonthAndDay(const QDateTime& time)
{
    static const QRegularExpression separator("[-./]");
    // The first separator of the short date format counts, so "M/d/yy" yields a slash and
    // "dd.MM.yy" a dot.
    const QString found = separator.match(QLocale().dateFormat(QLocale::ShortFormat)).captured();
    return time.toString("MM" + (found.isEmpty() ? "/" : found) + "dd");
}

} // namespace

Rows CreateNullRows_Week(const QDateTime& start, const QDateTime& end)
{
    const auto next = [](const QDateTime& time) { return time.addDays(7); };
    return CreateNullRows(start, end, next, [](const QDateTime& from, const QDateTime& to) {
        // The label closes with the day on which the next week starts, as in 03/04-03/11.
        return RowsItem{0, MonthAndDay(from) + '-' + MonthAndDay(to), from, to};
    });
}

Rows CreateNullRows_Year(const QDateTime& start, const QDateTime& end)
{
    const auto next = [](const QDateTime& time) { return time.addYears(1); };
    return CreateNullRows(start, end, next, [](const QDateTime& from, const QDateTime& to) {
        return RowsItem{0, from.toString(u"yyyy"), from, to};
    });
}

Rows CreateNullRows_Month(const QDateTime& start, const QDateTime& end)
{
    const auto next = [](const QDateTime& time) { return time.addMonths(1); };
    return CreateNullRows(start, end, next, [](const QDateTime& from, const QDateTime& to) {
        return RowsItem{0, QLocale().toString(from, u"MMM"), from, to};
    });
}

Rows CreateNullRows_Day(const QDateTime& start, const QDateTime& end)
{
    const auto next = [](const QDateTime& time) { return time.addDays(1); };
    return CreateNullRows(start, end, next, [](const QDateTime& day, const QDateTime&) {
        // Only 1 January shows its year, which marks the turn of the year on a long axis.
        return RowsItem{0, day.toString(day.date().dayOfYear() == 1 ? u"yyyy-MM-dd" : u"MM-dd"), day, day};
    });
}

Rows CreateRowsData(const Rows& serverRows, const QDateTime& start, const QDateTime& end, const QString& kind,
                    const QString& labelFormat)
{
    static const QMap<QString, Rows (*)(const QDateTime&, const QDateTime&)> builders = {
        {"all", CreateNullRows_Week},
        {"year", CreateNullRows_Year},
        {"month", CreateNullRows_Month},
        {"day", CreateNullRows_Day},
    };
    // An unknown kind yields a null pointer, hence no rows, and ReplaceRows then drops every
    // server row.
    const auto build = builders.value(kind);
    return ChangeChartData(ReplaceRows(build ? build(start, end) : Rows(), serverRows, start, labelFormat));
}

Rows ReplaceRows(Rows rows, const Rows& serverRows, const QDateTime& start, const QString& labelFormat)
{
    for (const RowsItem& row : serverRows) {
        // Rows before the start or past the end are dropped. Of two rows for one period the later
        // wins, and its label replaces the generated one.
        if (const int index = CalculationIndex(row, start, labelFormat); index >= 0 && index < rows.size())
            rows[index] = row;
    }
    return rows;
}

int CalculationIndex(const RowsItem& serverRow, const QDateTime& start, const QString& labelFormat)
{
    const QString& label = serverRow.createdTime;
    if (labelFormat == "MM-dd/MM-dd") {
        // The label has no year. In a leap year every day exists, so the first half is checked there.
        ServerDataToDataTime("2000-" + label.section('/', 0, 0), "yyyy-MM-dd");
        const QString lastDay = QDate::currentDate().toString(u"yyyy-") + label.section('/', 1);
        // Each day count is cut to whole weeks before the subtraction: 20160 / 7 - 20150 / 7 is
        // 2880 - 2878 = 2, though only ten days lie between.
        return DateTimeToDays(ServerDataToDataTime(lastDay, "yyyy-MM-dd")) / 7 - DateTimeToDays(start) / 7;
    }
    if (labelFormat != "yyyy-MM-dd" && labelFormat != "yyyy-MM" && labelFormat != "yyyy")
        return -1;

    const QDate first = start.date();
    const QDate date = ServerDataToDataTime(label, labelFormat).date();
    const int years = date.year() - first.year();
    if (labelFormat == "yyyy")
        return years;
    // From a start in 2023-11 the label 2024-02 gives 12 + 2 - 11 = 3. A label before the start
    // gives a negative index.
    return labelFormat == "yyyy-MM" ? years * 12 + date.month() - first.month() : int(first.daysTo(date));
}

Rows ChangeChartData(const Rows& rows)
{
    Rows points;
    for (const RowsItem& row : rows)
        points << RowsItem{row.totalCalorie, row.createdTime};
    return points;
}

} // namespace Brennolt::Tool
