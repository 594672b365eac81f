#pragma once

#include "Testing.h"
#include "app/App.h"
#include "demo/app/devices/SimulatedPermissions.h"
#include "shell/GameEntry.h"

#include <QTemporaryDir>

class UIPopup;

/// The real app on a fresh profile and a clock that only the test moves. It starts in the scene "Test", which carries
/// the framework and nothing else.
class SteppedApp : public testing::Test {
protected:
    static constexpr std::chrono::milliseconds FrameTime{20};

    SteppedApp();
    ~SteppedApp() override;

    void Frames(int count = 1);
    void Advance(float seconds);
    /// Steps frames while the event loop runs, for what needs real sockets or threads. Waits that run the
    /// detector on many frames take a longer limit, as a loaded machine detects several times slower.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition,
                                 std::chrono::milliseconds limit = std::chrono::seconds(20));

    /// Adds an asset from QML text. QtQuick, the shell's modules and Korvato.Test are imported already.
    void AddLayout(AssetKind kind, const QString& name, const QString& qml);
    void LoadScene(const QString& name);
    /// Changes to a new "Test" scene that also carries these components: "UserDataConfigComponent {}".
    void LoadSceneWith(const QString& components);
    /// Signs in the backend's test user (10000000000, with the code 1234) and waits until the login is through.
    void SignInTestUser();
    /// Ends the run and starts another on the same profile.
    void Restart();

    /// A real key press, and the frame that handles it.
    void PressBack();
    /// The message that a button of that name sends.
    static void Click(const QString& buttonName);

    /// The showing pop-up of that name, and the text of its first label; none and empty when it is not showing.
    static UIPopup* Popup(const QString& name);
    static QString PopupText(const QString& name);

    static SimulatedPermissions& Permission();

    const QTemporaryDir profile;
    ManualClock clock;
    /// Of the next run. They name no backend until a test does.
    DeploymentSettings settings;

private:
    std::optional<App> m_app;
    const QTemporaryDir m_layouts;
    int m_layoutCount = 0;
};
