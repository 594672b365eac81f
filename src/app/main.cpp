/*
 * Starts the app: command line first, then settings, then the GUI application, the link handling
 * and the main loop.
 */
#include "App.h"
#include "CommandLine.h"
#include "DeploymentFile.h"
#include "platform/devices/AppLinks.h"
#include "training/links/DeepLinkLogin.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    App::PrepareProcess();
    QCommandLineParser parser;
    parser.setApplicationDescription("Korvato: home fitness, with a camera that scores every move.");
    parser.addOption({"config", "Read the deployment settings from <file>, not from korvato.json.", "file"});
    parser.addPositionalArgument("link", "Open the page of this korvato: link; a running app is handed it.", "[link]");
    ProcessCommandLine(parser, argc, argv);
    // Without a link argument, value(0) gives an empty text, not an error.
    const QString link = parser.positionalArguments().value(0);

    return ReportingErrors([&] {
        // Read before the QGuiApplication exists, so a faulty file is reported even where no
        // display can be opened.
        DeploymentSettings settings =
            ReadDeploymentFile(parser.isSet("config") ? parser.value("config") : DefaultDeploymentFile());
        const QGuiApplication application(argc, argv);
        // A second start only hands its link to the app that runs.
        if (!link.isEmpty() && AppLinks::HandToRunning(link))
            return 0;
        // Declared before the App and therefore destroyed after it, so the link listener outlasts
        // the app's run.
        AppLinks links(link);
        links.Listen();
        App app(std::move(settings), {});
        DeepLinkLogin::Instance();
        return app.Run();
    });
}
