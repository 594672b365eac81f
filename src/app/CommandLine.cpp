/*
 * Parses the command line under a temporary QCoreApplication and turns an Error that escapes
 * main's body into an exit code.
 */
#include "CommandLine.h"

#include "platform/engine/Log.h"

#include <cstdio>

void ProcessCommandLine(QCommandLineParser& parser, int argc, char** argv)
{
    // Gone again on return, which leaves main free to create its QGuiApplication: Qt allows one
    // application object at a time.
    const QCoreApplication application(argc, argv);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);
}

int ReportingErrors(const std::function<int()>& body)
{
    try {
        return body();
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
