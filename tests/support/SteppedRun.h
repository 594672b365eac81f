#pragma once

#include "Testing.h"
#include "demo/app/devices/SimulatedPermissions.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "shell/GameEntry.h"

#include <QTemporaryDir>

class UIPopup;

/// A run on a fresh profile and a clock that only the test moves, in the scene "Test", which carries the framework and
/// nothing else. What makes the run is the concrete fixture's, whose constructor calls Restart().
class SteppedRun : public testing::Test {
protected:
    static constexpr std::chrono::milliseconds FrameTime{20};

    SteppedRun();

    void Frames(int count = 1);
    void Advance(float seconds);
    /// Steps frames while the event loop runs, for what needs real sockets or threads. Waits that run the
    /// detector on many frames take a longer limit, as a loaded machine detects several times slower.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition,
                                 std::chrono::milliseconds limit = std::chrono::seconds(20));

    /// Adds an asset from QML text. QtQuick, the modules of the layers linked and Korvato.Test are imported already.
    void AddLayout(AssetKind kind, const QString& name, const QString& qml);
    void LoadScene(const QString& name);
    /// Changes to a new "Test" scene on the framework that also carries these components: "UserDataConfigComponent {}".
    void LoadSceneWith(const QString& components);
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

    /// Ends the run, if there is one.
    virtual void EndRun() = 0;
    /// Makes a run with these options, its devices installed and its layouts added.
    virtual void StartRun(EngineOptions options) = 0;
    /// The QML modules that a layout may use, and the type of the framework that a test scene is made of.
    virtual QStringList Modules() const = 0;
    virtual QString Framework() const = 0;
    /// What a test scene carries on the framework before its own components, where the framework of a higher layer
    /// would carry it.
    virtual QString FrameworkParts() const { return {}; }

    const QTemporaryDir profile;
    ManualClock clock;

private:
    const QTemporaryDir m_layouts;
    int m_layoutCount = 0;
};
