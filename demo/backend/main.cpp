#include "demo/backend/server/Server.h"
#include "platform/engine/Log.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <csignal>
#include <sys/signalfd.h>

namespace {

/// A descriptor that becomes readable when the process is asked to end. To be called before any thread starts.
int WatchForTermination()
{
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGTERM);
    sigaddset(&watched, SIGINT);
    sigprocmask(SIG_BLOCK, &watched, nullptr);
    return signalfd(-1, &watched, SFD_CLOEXEC);
}

ServerOptions ReadOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the Korvato service, on the loopback interface only.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port to listen on; 0, the default, picks a free one.", "N", "0"},
        {"data", "The folder for the database and uploads. Without it, nothing outlives the run.", "DIR"},
        {"catalogue", "A JSON file of courses, with their media beside it.", "FILE"},
        {"exam-key", "The application key that signs exam requests (default: TESTKEY123).", "KEY", "TESTKEY123"},
        {"media", "The folder of the catalogue's media, if not beside it.", "DIR"},
        {"newcomer-guide", "The guide flag of a user at the first login; 1 shows the beginner's guide.", "FLAG", "0"},
    });
    parser.process(QCoreApplication::arguments());
    if (!parser.positionalArguments().isEmpty())
        throw Error("Unexpected argument " + parser.positionalArguments().first());

    bool isPort = false;
    const quint16 port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        throw Error("--port takes a number from 0 to 65535");
    return {port,
            parser.value("data"),
            parser.value("catalogue"),
            parser.value("exam-key"),
            parser.value("media"),
            parser.value("newcomer-guide")};
}

} // namespace

int main(int argc, char** argv)
{
    const int termination = WatchForTermination();

    // Pictures are drawn with fonts, but no window is ever shown. The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("XDG_CURRENT_DESKTOP");
    const QGuiApplication application(argc, argv);
    const QSocketNotifier terminated(termination, QSocketNotifier::Read);
    QObject::connect(&terminated, &QSocketNotifier::activated, &QCoreApplication::quit);

    try {
        ServerOptions options = ReadOptions();
        std::optional<QTemporaryDir> scratch;
        if (options.dataFolder.isEmpty())
            options.dataFolder = scratch.emplace().path();

        Server server(options);
        QTextStream(stdout) << server.Address() << "\nNo text message is sent: the code " << VerificationCode
                            << " is accepted for any number.\n";
        return application.exec();
    } catch (const std::exception& error) {
        QTextStream(stderr) << "korvato-backend: " << error.what() << '\n';
        return 1;
    }
}
