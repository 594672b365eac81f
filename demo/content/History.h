#pragma once

#include <QJsonArray>
#include <QMap>

/// A year of plausible earlier training for the demo's own user, from a fixed seed: 3 to 5 days a week with gaps,
/// runs of the catalogue's courses and videos with durations and calories that fit them, smart runs with scores and
/// accuracy curves, and a heart-rate belt on some. Each run is placed by `daysAgo` (1 to 365) and `time` of day, so
/// that the stand-in dates them from the day the user first signs in. The list runs from the oldest run.
/// `seconds` gives each routine's length by its uuid.
QJsonArray MakeHistory(const QJsonArray& courses, const QMap<QString, double>& seconds, unsigned seed);
