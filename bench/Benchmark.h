#pragma once

#include <QElapsedTimer>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

/// One command of korvato-bench. Defining a Benchmark at namespace scope is all it takes to add one.
struct Benchmark {
    using Run = std::function<int(const QStringList& arguments)>;

    Benchmark(QString name, QString usage, Run run);
    static std::vector<const Benchmark*>& All();

    QString name;
    QString usage;
    Run run; ///< Returns the exit code.
};

/// The sample below which the given share (0 to 1) of the samples lies.
double Percentile(std::vector<double> samples, double share);
double Median(std::vector<double> samples);

double Milliseconds(const auto& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Prints the figures as one JSON object, in the given order.
void PrintFigures(const std::vector<std::pair<const char*, double>>& figures);

/// The resident memory of this process, from the kernel's own account, and the most it has had.
double ResidentMegabytes();
double PeakResidentMegabytes();
