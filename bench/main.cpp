/*
 * Runs the benchmark named by the first argument with the arguments after it, or lists them all as
 * usage.
 */
#include "Benchmark.h"
#include "platform/engine/Log.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, whose constructor chooses the platform plugin by this
    // variable; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);

    for (const Benchmark* benchmark : Benchmark::All()) {
        if (benchmark->name == arguments.value(0)) {
            // Stays 1 unless run returns a code.
            int exitCode = 1;
            Guard([&] { exitCode = benchmark->run(arguments.mid(1)); });
            return exitCode;
        }
    }

    const bool asked = arguments == QStringList{"--help"};
    std::FILE* const out = asked ? stdout : stderr;
    std::fputs("Usage: korvato-bench COMMAND\n", out);
    for (const Benchmark* benchmark : Benchmark::All())
        std::fprintf(out, "  %s %s\n", qPrintable(benchmark->name), qPrintable(benchmark->usage));
    return asked ? 0 : 2;
}
