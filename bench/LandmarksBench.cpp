/*
 * Prints the landmarks detected in one video or picture as a line of JSON, optionally at a given
 * step in microseconds.
 */
#include "Benchmark.h"
#include "demo/footage/ClipLandmarks.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <cstdio>

namespace {

int Run(QStringList arguments)
{
    std::optional<qint64> step;
    if (const qsizetype option = arguments.indexOf("--step-us"); option >= 0) {
        // A missing or non-numeric value becomes 0, so the check below rejects it too.
        step = arguments.value(option + 1).toLongLong();
        if (*step <= 0)
            throw Error("--step-us takes a positive number of microseconds");
        // Takes out the option with its value, leaving the file name alone to be counted.
        arguments.remove(option, 2);
    }
    if (arguments.size() != 1)
        throw Error("Name one video or picture");
    std::puts(Json::ToText(ClipLandmarks::Detect(arguments[0], step)).constData());
    return 0;
}

const Benchmark landmarks("landmarks", "VIDEO [--step-us N]: the detector's landmarks in every frame, as JSON", Run);

} // namespace
