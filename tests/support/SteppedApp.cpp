#include "SteppedApp.h"

#include "account/login/LoginCtrl.h"
#include "app/DeploymentFile.h"
#include "backend/http/HttpClient.h"

SteppedApp::SteppedApp()
    : settings(ReadDeploymentFile(SourcePath("config/korvato.json")))
{
    settings.KorvatoWebApiAddrSetting.Addrs.clear();
    App::PrepareProcess();
    Restart();
}

SteppedApp::~SteppedApp()
{
    // As the app does when it ends: requests under way finish first, or their network objects would be left behind.
    HttpClient::Drain(std::chrono::seconds(2));
}

void SteppedApp::EndRun()
{
    m_app.reset();
}

void SteppedApp::StartRun(EngineOptions options)
{
    m_app.emplace(settings, std::move(options));
}

QStringList SteppedApp::Modules() const
{
    return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Account", "Training", "Games", "App"};
}

void SteppedApp::SignInTestUser()
{
    bool done = false;
    LoginCtrl::Login("1234", UserLoginData{.phoneNumber = "10000000000", .phoneArea = "86", .version = "1.0.0"},
                     [&done] { done = true; });
    EXPECT_TRUE(StepUntil([&] { return done; })) << "the test user could not sign in";
}
