#include "SteppedApp.h"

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
