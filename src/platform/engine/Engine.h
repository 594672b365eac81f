#pragma once

#include "Assets.h"
#include "FrameLoop.h"
#include "KeyValueStore.h"
#include "SceneManager.h"
#include "Screen.h"

/// Where one user's files lie.
struct AppFolders {
    QString config;
    QString data;
    QString cache;

    /// The user's XDG folders for this application.
    static AppFolders ForUser();
    static AppFolders Below(const QString& root);
};

struct EngineOptions {
    AppFolders folders = AppFolders::ForUser();
    const Clock* clock = nullptr; ///< The real time when there is none.
    bool fixedWindow = false;
};

/// One run of the app: owns the frame loop, the window, the assets, the scenes and the stores. Each of them is also
/// reached directly, as in Screen::Instance().
class Engine : public QObject, public Ambient<Engine> {
    Q_OBJECT

public:
    explicit Engine(EngineOptions options);
    ~Engine() override;

    /// Shows the window and starts stepping frames.
    void Run();
    /// Tells the behaviours, once, and then emits quitting.
    void Quit();
    bool IsQuitting() const { return m_quitting; }

    const AppFolders& Folders() const { return m_folders; }
    /// Behind the framework's settings component, which lives only as long as a scene.
    KeyValueStore& Settings() { return m_settings; }

signals:
    void quitting();

private:
    const AppFolders m_folders;
    bool m_quitting = false;
    bool m_focused = false;
    SteadyClock m_steadyClock;
    Preferences m_preferences;
    KeyValueStore m_settings;
    Assets m_assets;
    FrameLoop m_loop;
    Screen m_screen;
    SceneManager m_scenes;
};
