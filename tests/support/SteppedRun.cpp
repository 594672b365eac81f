/*
 * Drives a run frame by frame: Restart ends the old run, has the concrete fixture build the next
 * and loads a bare test scene. From then on Frames moves the clock, and the waits, scene changes
 * and the back key go through it. The profile, the clock and the layout counter outlast a restart.
 */
#include "SteppedRun.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIPopup.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/MiscUtils.h"

#include <QTest>

SteppedRun::SteppedRun()
{
    qmlRegisterModule("Korvato.Test", 1, 0);
}

void SteppedRun::Restart()
{
    EndRun();
    // These statics outlive a run, so a test's changes to them are undone here.
    MiscUtils::isOpenEvent = MiscUtils::isOpenHome = MiscUtils::isFitnessHome = true;
    MiscUtils::isHomePage = MiscUtils::isF01_Data = MiscUtils::IsOpenBack = true;

    Random::Seed(1);
    StartRun(EngineOptions{.folders = AppFolders::Below(profile.path()), .clock = &clock, .fixedWindow = true});
    Devices::Install<Permissions, SimulatedPermissions>();
    Screen::Instance().Window().show();
    LoadSceneWith({});
}

void SteppedRun::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        clock.Advance(FrameTime);
        FrameLoop::Instance().Step();
    }
}

void SteppedRun::Advance(float seconds)
{
    // Counts whole frames and drops the rest: 0.2 s gives 10 frames, 0.05 s gives 2.
    Frames(int(FromSeconds(seconds) / FrameTime));
}

bool SteppedRun::StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // A condition that holds already costs no frame. The limit is real time, not the stepped
    // clock's.
    return Eventually([&] { return condition() || (Frames(), condition()); }, limit);
}

void SteppedRun::AddLayout(AssetKind kind, const QString& name, const QString& qml)
{
    // A new path for each layout keeps a second "Test" scene apart from the first, which the QML
    // engine may have cached by its path.
    const QString path = m_layouts.filePath(QString("%1/Layout.qml").arg(++m_layoutCount));
    QString text = "import QtQuick\n";
    const QStringList modules = Modules() << "Test";
    for (const QString& module : modules)
        text += QString("import Korvato.%1\n").arg(module);
    WriteFile(path, (text + qml).toUtf8());
    Assets::Instance().Add({{kind, name, path}});
}

void SteppedRun::LoadScene(const QString& name)
{
    GameEntry::ChangeScene(name);
    Frames();
    ASSERT_EQ(SceneManager::Instance().LoadedScenes(), QStringList{name});
}

void SteppedRun::LoadSceneWith(const QString& components)
{
    AddLayout(AssetKind::Scene, "Test", Framework() + " {\n" + FrameworkParts() + components + "\n}");
    LoadScene("Test");
}

void SteppedRun::PressBack()
{
    QTest::keyClick(&Screen::Instance().Window(), Input::BackKey);
    Frames();
}

void SteppedRun::Click(const QString& buttonName)
{
    ViewLayer::Instance().Broadcast({buttonName});
}

UIPopup* SteppedRun::Popup(const QString& name)
{
    auto* const popup = qobject_cast<UIPopup*>(FindObject(name));
    return popup && popup->shown() ? popup : nullptr;
}

QString SteppedRun::PopupText(const QString& name)
{
    return Popup(name) ? Popup(name)->label(0)->text() : QString();
}

SimulatedPermissions& SteppedRun::Permission()
{
    // The cast holds because Restart installs SimulatedPermissions after StartRun.
    return static_cast<SimulatedPermissions&>(Devices::Get<Permissions>());
}
