/*
 * Both course video records share one way of turning their duration text into a clip length.
 */
#include "CourseRecords.h"

#include "WireTime.h"
#include "ui/text/Format.h"

namespace {

QString FormatDuration(const QString& duration)
{
    const std::optional<double> span = WireTime::ParseSpan(duration);
    if (!span)
        return duration;
    // The sign is dropped, so a negative span reads like its positive twin.
    return Format::ClipLength(std::abs(*span));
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
