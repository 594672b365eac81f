#include "CourseRecords.h"

#include "WireTime.h"

namespace {

QString FormatDuration(const QString& duration)
{
    const std::optional<double> span = WireTime::ParseSpan(duration);
    if (!span)
        return duration;
    const auto seconds = qint64(std::abs(*span));
    return QString::asprintf("%02lld'%02lld''", seconds / 60 % 60, seconds % 60);
}

} // namespace

QString TKorvatoVideoResolveTeaching::GetFormatDuration() const
{
    return FormatDuration(duration);
}

QString TKorvatoVideo::GetFormatDuration() const
{
    return FormatDuration(duration);
}
