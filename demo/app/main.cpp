/*
 * Starts the demo either for a person or for a script, from one command line. Both ways share the
 * option parsing, the link handling and the Demo object, and part once the first scene is chosen.
 * For a person the application's own Run gives the exit code; for a script the engine is started,
 * the runner works through the commands, and requests still under way get a moment to finish. The
 * environment variables must be set before QGuiApplication is constructed.
 */
#include "Demo.h"
#include "app/CommandLine.h"
#include "backend/http/HttpClient.h"
#include "demo/camera/SimulatedCamera.h"
#include "devscenes/DevScenesLayouts.h"
#include "platform/devices/AppLinks.h"
#include "script/InterfaceCommands.h"
#include "script/Monkey.h"
#include "script/ScriptRunner.h"
#include "shell/GameEntry.h"
#include "training/links/DeepLinkLogin.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    App::PrepareProcess();
    QCommandLineParser parser;
    parser.setApplicationDescription("Korvato with a stand-in backend and simulated devices.");
    parser.addOptions({
        {"data", "Keep the profile and the backend's state in <dir>.", "dir"},
        {"backend", "Use the server at <url>, and start none.", "url"},
        {"gallery", "Show the gallery of controls in place of the app."},
        {"scene",
         "Start in the scene <name>: Launcher, the games' stand-alone launcher, or one of the developers' scenes: "
             + DevSceneNames().join(", ") + ".",
         "name"},
        {"script", "Run the commands of <file> (- for standard input) offscreen; see docs/scripts.md.", "file"},
        {"failure-shot", "Save a picture of the window as <file> if the script fails.", "file"},
        {"window", "Run the script in a real window."},
        {"camera", "What the camera shows: " + SimulatedCamera::Modes() + ".", "mode"},
    });
    parser.addPositionalArgument("link", "Start with this korvato: link; a running demo is handed it.", "[link]");
    ProcessCommandLine(parser, argc, argv);
    // Empty if no link was given, which the code below takes as "none".
    const QString link = parser.positionalArguments().value(0);

    const bool scripted = parser.isSet("script");
    // Qt picks its platform plugin when QGuiApplication is constructed, so a later change would
    // have no effect. With --window the platform stays as it was.
    if (scripted && !parser.isSet("window"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A script's pages may reach this computer, and nothing else.
    if (scripted)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking --disable-quic --disable-sync "
                                              "--host-resolver-rules=\"MAP * ~NOTFOUND,EXCLUDE 127.0.0.1\"");
    const QGuiApplication application(argc, argv);

    return ReportingErrors([&] {
        // A script's run keeps to itself: it takes its later links from its script, not from other starts.
        if (!scripted && !link.isEmpty() && AppLinks::HandToRunning(link))
            return 0;
        // A script's run gets the link from its command line as well; it only does without Listen.
        AppLinks links(link);
        if (!scripted)
            links.Listen();
        Demo demo({.dataFolder = parser.value("data"),
                   .backendAddress = parser.value("backend"),
                   .scripted = scripted,
                   .camera = parser.value("camera")});
        DeepLinkLogin::Instance();
        // --gallery wins over --scene if both are given; with neither, the app's usual first scene
        // opens.
        const QString firstScene = parser.isSet("gallery") ? Demo::GalleryScene
                                 : parser.isSet("scene")   ? parser.value("scene")
                                                           : App::StartScene;
        if (!scripted)
            return demo.Application().Run(firstScene);

        // The commands must all be added before Run reads the script, and the first scene is
        // requested before that too, so a script need not begin with a scene command.
        ScriptRunner runner(parser.value("failure-shot"));
        AddInterfaceCommands(runner);
        AddMonkeyCommand(runner);
        demo.AddCommands(runner);
        GameEntry::ChangeScene(firstScene);
        Engine::Instance().Run();
        // A file name, or - for standard input.
        runner.Run(parser.value("script"));
        // As the app does when it quits: what is on its way to the backend gets there.
        HttpClient::Drain(std::chrono::seconds(1));
        return 0;
    });
}
