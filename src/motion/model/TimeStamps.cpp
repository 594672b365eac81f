/*
 * Converts between seconds, TimeSpan and text stamps, and snaps times to the 100 ms grid. Seconds
 * become whole milliseconds first, are then floored or rounded to the grid if asked, and are
 * printed last. Parsing accepts two stamp lengths.
 */
#include "TimeStamps.h"

#include <cmath>
#include <optional>

using namespace std::chrono;

namespace Korvato::EngineUtils {

namespace {

constexpr milliseconds Grid{100};

milliseconds PastGrid(TimeSpan time)
{
    return duration_cast<milliseconds>(time) % Grid;
}

// The format fixes the length and the places of the colons; every other place must hold a digit.
// It may have three colons at most, because there are four fields.
std::optional<TimeSpan> Parse(QStringView text, QStringView format, TimeSpan fractionUnit)
{
    if (text.size() != format.size())
        return std::nullopt;
    int fields[4] = {};
    int* field = fields;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t character = text[i].unicode();
        if (format[i] == u':' && character == u':')
            ++field;
        else if (format[i] != u':' && character >= u'0' && character <= u'9')
            *field = *field * 10 + (character - u'0');
        else
            return std::nullopt;
    }
    const auto [hour, minute, second, fraction] = fields;
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return hours(hour) + minutes(minute) + seconds(second) + fraction * fractionUnit;
}

} // namespace

TimeSpan CvtTime2TimeSpan(float dTime)
{
    // A player that has no video yet may report a time that is not a number.
    const bool representable = std::abs(dTime) < 1e12f;
    // The bound also prevents overflow: 1e12 s is 1e18 microseconds, within 64 bits.
    return milliseconds(representable ? std::llround(double(dTime) * 1000) : 0);
}

TimeSpan CvtTime2TimeSpan(const QString& strTime)
{
    if (const auto time = Parse(strTime, TimeFormat, 1ms))
        return *time;
    // Here the last field counts tenths of a millisecond: "00:00:01:1000" is 1 s + 100 ms + 900 ms
    // = 2 s.
    if (const auto time = Parse(strTime, TimeFormatError, 100us))
        return *time + 900ms;
    return {};
}

float CvtTime2Float(const QString& strTime)
{
    return float(duration<double>(CvtTime2TimeSpan(strTime)).count());
}

TimeSpan FloorTimeSpan(TimeSpan timeSpan)
{
    return timeSpan - PastGrid(timeSpan);
}

TimeSpan NormalizeTimeSpan(TimeSpan timeSpan)
{
    // 1249 ms becomes 1200 and 1250 ms becomes 1300.
    return FloorTimeSpan(timeSpan) + (PastGrid(timeSpan) < Grid / 2 ? 0ms : Grid);
}

QString CvtTime2String(TimeSpan ts)
{
    // The remainder drops whole days, so 25 hours print as "01:00:00:000".
    const hh_mm_ss time(duration_cast<milliseconds>(ts) % days(1));
    return QString::asprintf("%02d:%02d:%02d:%03d", int(time.hours().count()), int(time.minutes().count()),
                             int(time.seconds().count()), int(time.subseconds().count()));
}

QString CvtTime2String(float dTime)
{
    return CvtTime2String(CvtTime2TimeSpan(dTime));
}

QString CvtTime2StringFloor(float dTime)
{
    // 1.26 s gives "00:00:01:200" here, but "00:00:01:300" from CvtTime2StringNormalize.
    return CvtTime2String(FloorTimeSpan(CvtTime2TimeSpan(dTime)));
}

QString CvtTime2StringNormalize(float dTime)
{
    return CvtTime2String(NormalizeTimeSpan(CvtTime2TimeSpan(dTime)));
}

} // namespace Korvato::EngineUtils
