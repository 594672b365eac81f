#pragma once

#include <QString>

#include <chrono>

namespace Korvato {

using TimeSpan = std::chrono::microseconds;

/// Poses are keyed by stamps on a grid of 100 ms. A stamp drops whole days and does not depend on the locale.
namespace EngineUtils {

inline constexpr QStringView TimeFormat = u"hh:mm:ss:fff";
/// A stamp whose milliseconds overflowed to 1000.
inline constexpr QStringView TimeFormatError = u"hh:mm:ss:ffff";

/// Rounded to a whole millisecond.
TimeSpan CvtTime2TimeSpan(float dTime);
/// Zero for a text that is not a stamp.
TimeSpan CvtTime2TimeSpan(const QString& strTime);
float CvtTime2Float(const QString& strTime);

TimeSpan FloorTimeSpan(TimeSpan timeSpan);
/// The nearest point of the grid; 50 ms round up.
TimeSpan NormalizeTimeSpan(TimeSpan timeSpan);

QString CvtTime2String(TimeSpan ts);
QString CvtTime2String(float dTime);
/// The stamp of a pose request.
QString CvtTime2StringFloor(float dTime);
/// The stamp under which a reference frame is looked up.
QString CvtTime2StringNormalize(float dTime);

} // namespace EngineUtils

} // namespace Korvato
