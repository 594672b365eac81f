/*
 * Collects the benchmarks and holds the arithmetic and output they share. Constructing a Benchmark
 * adds its address to one list, so the object must outlive every use of that list. The memory
 * figures are read afresh from the kernel on each call and are 0 if they cannot be read.
 */
#include "Benchmark.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

Benchmark::Benchmark(QString name, QString usage, Run run)
    : name(std::move(name))
    , usage(std::move(usage))
    , run(std::move(run))
{
    All().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::All()
{
    // Created on first use, so that constructors running during static initialisation in other
    // source files find a live list, whatever order those files are initialised in.
    static std::vector<const Benchmark*> all;
    return all;
}

double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // Rounds to the nearest sample without interpolating: 200 samples at 0.95 give 189.05, hence
    // index 189.
    return samples[std::lround(share * double(samples.size() - 1))];
}

double Median(std::vector<double> samples)
{
    return Percentile(std::move(samples), 0.5);
}

void PrintFigures(const std::vector<std::pair<const char*, double>>& figures)
{
    QStringList members;
    for (const auto& [name, value] : figures)
        members << QString("\"%1\": %2").arg(name).arg(value, 0, 'f', 3);
    std::printf("{%s}\n", qPrintable(members.join(", ")));
}

namespace {

/// A figure of the kernel's account of this process, in megabytes.
double StatusMegabytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QFile::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes()
{
    return StatusMegabytes("VmHWM:");
}
