/*
 * Turns the period keys of the statistics into dates and labels, and dates into week numbers. The
 * week functions build on GetWeekStartTime, so a bad key throws there for all of them.
 */
#include "Periods.h"

#include "platform/engine/Log.h"

#include <QRegularExpression>

namespace Brennolt::Tool {

namespace {

/// Where week 1 is the first with four days of the year, and not the one that holds 1 January.
bool CountsIsoWeeks(const QLocale& culture)
{
    static const QStringList territories =
        QString("AD AT BE BG CH CZ DE DK EE ES FI FO FR GB GR HU IE IS IT LI LT LU MC "
                "NL NO PL PT RU SE SK SM VA")
            .split(' ');
    return territories.contains(QLocale::territoryToCode(culture.territory()));
}

} // namespace

QDateTime GetWeekStartTime(const QString& weekKey)
{
    static const QRegularExpression pattern(R"(\A(\d{4})(\d\d?)\z)");
    const QRegularExpressionMatch match = pattern.match(weekKey);
    // Without a match the captured text is empty and becomes year 0, which QDate does not have, so
    // the check below catches it.
    const QDate newYear(match.captured(1).toInt(), 1, 1);
    if (!newYear.isValid())
        throw Error("Not a week: " + weekKey);
    // Steps back to the Monday on or before 1 January, then on by whole weeks. For "20211", 1
    // January is a Friday (5), so 1 - 5 + 0 = -4 days gives 28 December 2020.
    return newYear.addDays(1 - newYear.dayOfWeek() + 7 * (match.captured(2).toInt() - 1)).startOfDay();
}

QDateTime GetWeekEndTime(const QString& weekKey)
{
    // This is midnight at the start of Sunday, not the end of that day. Days are added to the
    // date, so a clock change within the week does not shift the result.
    return GetWeekStartTime(weekKey).date().addDays(6).startOfDay();
}

QDateTime ServerDataToDataTime(const QString& text, const QString& format)
{
    const QDate date = QDate::fromString(text, format);
    // Printing the date back refuses a text that parses but is not written exactly in the format.
    if (!date.isValid() || date.toString(format) != text)
        throw Error(QString("Not a date of the form %1: %2").arg(format, text));
    return date.startOfDay();
}

QString ServerDataToDataTime_Week(const QString& weekKey)
{
    return GetWeekStartTime(weekKey).toString(u"MM-dd") + '/' + GetWeekEndTime(weekKey).toString(u"MM-dd");
}

int DateTimeToDays(const QDateTime& time)
{
    return time.date().year() * 365 + time.date().dayOfYear();
}

int WeekOfYear(const QDateTime& time, const QLocale& culture)
{
    const QDate date = time.date();
    // ISO weeks can belong to the neighbouring year: 1 January 2021 gives 53.
    if (CountsIsoWeeks(culture))
        return date.weekNumber();
    // Counts the days of week 1 that fall before 1 January; the + 7 keeps the remainder from going
    // negative. With weeks from Sunday (7), 2021 starts on a Friday (5), which gives 5, so 2
    // January is in week 1 and 3 January in week 2.
    const int daysOfLastYear = (QDate(date.year(), 1, 1).dayOfWeek() - culture.firstDayOfWeek() + 7) % 7;
    return (date.dayOfYear() - 1 + daysOfLastYear) / 7 + 1;
}

} // namespace Brennolt::Tool
