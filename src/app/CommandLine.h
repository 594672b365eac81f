#pragma once

#include <QCommandLineParser>

/// Reads the command line and answers --help, --version and mistakes, by exiting, before anything needs a display.
void ProcessCommandLine(QCommandLineParser& parser, int argc, char** argv);

/// Runs the body of main. An Error becomes a message on standard error and the exit code 1.
int ReportingErrors(const std::function<int()>& body);
