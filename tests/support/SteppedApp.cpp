#include "SteppedApp.h"

#include "account/login/LoginCtrl.h"
#include "app/DeploymentFile.h"
#include "backend/http/HttpClient.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIPopup.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/MiscUtils.h"

#include <QTest>

SteppedApp::SteppedApp()
    : settings(ReadDeploymentFile(SourcePath("config/korvato.json")))
{
    settings.KorvatoWebApiAddrSetting.Addrs.clear();
    App::PrepareProcess();
    qmlRegisterModule("Korvato.Test", 1, 0);
    Restart();
}

SteppedApp::~SteppedApp()
{
    // As the app does when it ends: requests under way finish first, or their network objects would be left behind.
    HttpClient::Drain(std::chrono::seconds(2));
}

void SteppedApp::Restart()
{
    m_app.reset();
    MiscUtils::isOpenEvent = MiscUtils::isOpenHome = MiscUtils::isFitnessHome = true;
    MiscUtils::isHomePage = MiscUtils::isF01_Data = MiscUtils::IsOpenBack = true;

    Random::Seed(1);
    m_app.emplace(settings,
                  EngineOptions{.folders = AppFolders::Below(profile.path()), .clock = &clock, .fixedWindow = true});
    Devices::Install<Permissions, SimulatedPermissions>();
    Screen::Instance().Window().show();
    LoadSceneWith({});
}

void SteppedApp::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        clock.Advance(FrameTime);
        FrameLoop::Instance().Step();
    }
}

void SteppedApp::Advance(float seconds)
{
    Frames(int(FromSeconds(seconds) / FrameTime));
}

bool SteppedApp::StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return Eventually([&] { return condition() || (Frames(), condition()); }, limit);
}

void SteppedApp::AddLayout(AssetKind kind, const QString& name, const QString& qml)
{
    const QString path = m_layouts.filePath(QString("%1/Layout.qml").arg(++m_layoutCount));
    QString text = "import QtQuick\n";
    for (const char* module :
         {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Account", "Training", "Games", "App", "Test"})
        text += QString("import Korvato.%1\n").arg(module);
    WriteFile(path, (text + qml).toUtf8());
    Assets::Instance().Add({{kind, name, path}});
}

void SteppedApp::LoadScene(const QString& name)
{
    GameEntry::ChangeScene(name);
    Frames();
    ASSERT_EQ(SceneManager::Instance().LoadedScenes(), QStringList{name});
}

void SteppedApp::LoadSceneWith(const QString& components)
{
    AddLayout(AssetKind::Scene, "Test", "FrameworkRoot {\n" + components + "\n}");
    LoadScene("Test");
}

void SteppedApp::SignInTestUser()
{
    bool done = false;
    LoginCtrl::Login("1234", UserLoginData{.phoneNumber = "10000000000", .phoneArea = "86", .version = "1.0.0"},
                     [&done] { done = true; });
    EXPECT_TRUE(StepUntil([&] { return done; })) << "the test user could not sign in";
}

void SteppedApp::PressBack()
{
    QTest::keyClick(&Screen::Instance().Window(), Input::BackKey);
    Frames();
}

void SteppedApp::Click(const QString& buttonName)
{
    ViewLayer::Instance().Broadcast({buttonName});
}

UIPopup* SteppedApp::Popup(const QString& name)
{
    auto* const popup = qobject_cast<UIPopup*>(FindObject(name));
    return popup && popup->shown() ? popup : nullptr;
}

QString SteppedApp::PopupText(const QString& name)
{
    return Popup(name) ? Popup(name)->label(0)->text() : QString();
}

SimulatedPermissions& SteppedApp::Permission()
{
    return static_cast<SimulatedPermissions&>(Devices::Get<Permissions>());
}
