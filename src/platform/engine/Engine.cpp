/*
 * Assembles one run of the app and passes outside events on to the frame loop: a change of focus
 * goes to NotifyFocus, and a close request from the screen goes to Quit. After its first step, Run
 * leaves the stepping to the loop's own timer.
 */
#include "Engine.h"

#include <QGuiApplication>
#include <QStandardPaths>

AppFolders AppFolders::ForUser()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
}

AppFolders AppFolders::Below(const QString& root)
{
    return {root + "/config", root + "/data", root + "/cache"};
}

// Members initialise in the order of their declaration, so m_folders is ready for the store paths
// and m_steadyClock for m_loop, which reads its clock at once.
Engine::Engine(EngineOptions options)
    : m_folders(std::move(options.folders))
    , m_preferences(m_folders.data + "/preferences.json")
    , m_settings(m_folders.config + "/settings.json")
    , m_loop(options.clock ? *options.clock : m_steadyClock)
    , m_screen(options.fixedWindow)
    , m_scenes(m_screen.Stage())
{
    connect(&m_screen, &Screen::closeRequested, this, &Engine::Quit);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool focused = state == Qt::ApplicationActive;
        if (std::exchange(m_focused, focused) != focused && !m_quitting)
            m_loop.NotifyFocus(focused);
    });
}

Engine::~Engine()
{
    Quit();
}

void Engine::Run()
{
    m_loop.Step(); // The first scene is there before the window is.
    m_screen.Window().setVisible(true);
    m_loop.Run();
}

void Engine::Quit()
{
    if (std::exchange(m_quitting, true))
        return;
    m_loop.NotifyQuit();
    emit quitting();
}
