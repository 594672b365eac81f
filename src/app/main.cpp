#include "App.h"
#include "CommandLine.h"
#include "DeploymentFile.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    App::PrepareProcess();
    QCommandLineParser parser;
    parser.setApplicationDescription("Korvato: home fitness, with a camera that scores every move.");
    parser.addOption({"config", "Read the deployment settings from <file>, not from korvato.json.", "file"});
    ProcessCommandLine(parser, argc, argv);

    return ReportingErrors([&] {
        DeploymentSettings settings =
            ReadDeploymentFile(parser.isSet("config") ? parser.value("config") : DefaultDeploymentFile());
        const QGuiApplication application(argc, argv);
        return App(std::move(settings), {}).Run();
    });
}
