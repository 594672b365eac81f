#include "Testing.h"
#include "platform/devices/WebView.h"

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No test may touch the user's own folders or screen.
    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Web pages may reach this computer, and nothing else.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking --disable-quic --disable-sync "
                                          "--host-resolver-rules=\"MAP * ~NOTFOUND,EXCLUDE 127.0.0.1\"");
    // As the app prepares its process.
    WebView::PrepareProcess();
    QGuiApplication::setApplicationName("korvato");
    QGuiApplication::setApplicationDisplayName("Korvato");
    QGuiApplication::setApplicationVersion(KORVATO_VERSION);

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
