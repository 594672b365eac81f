/*
 * Converts between Qt's date types and the backend's texts, with fixed formats for writing and one
 * anchored pattern per parser for reading, so that a text with anything extra is rejected as a
 * whole.
 */
#include "WireTime.h"

#include <QRegularExpression>

namespace WireTime {

QString ToText(const QDateTime& time)
{
    return time.toString(u"yyyy-MM-dd HH:mm:ss");
}

QString ToText(QDate date)
{
    return date.toString(u"yyyy-MM-dd");
}

QDateTime ParseDateTime(const QString& text)
{
    static const QRegularExpression pattern(
        R"(^(\d{4})[-/](\d\d?)[-/](\d\d?)(?:[ T](\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)?(?:Z|[-+]\d\d:?\d\d)?)?$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    // A group that did not match reads as 0: a missing time becomes midnight, and a failed match
    // gives year 0, which QDate holds invalid.
    const auto part = [&](int index) { return match.captured(index).toInt(); };
    const QDate date(part(1), part(2), part(3));
    const QTime time(part(4), part(5), part(6));
    if (!date.isValid() || !time.isValid())
        return {};
    // startOfDay copes with days whose midnight is skipped by a clock change.
    return time == QTime(0, 0) ? date.startOfDay() : QDateTime(date, time);
}

std::optional<double> ParseSpan(const QString& text)
{
    // The branch reset "(?|" numbers both alternatives alike, so group 2 is the days either way:
    // "1.02:30" gives 95400 seconds, "-7" gives -604800.
    static const QRegularExpression pattern(
        R"(^(-?)(?|(\d{1,7})|(?:(\d{1,7})\.)?(\d\d?):(\d\d?)(?::(\d\d?(?:\.\d+)?))?)$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    const auto part = [&](int index) { return match.captured(index).toDouble(); };
    if (!match.hasMatch() || part(3) >= 24 || part(4) >= 60 || part(5) >= 60)
        return std::nullopt;
    const double seconds = ((part(2) * 24 + part(3)) * 60 + part(4)) * 60 + part(5);
    return match.capturedLength(1) > 0 ? -seconds : seconds;
}

} // namespace WireTime
