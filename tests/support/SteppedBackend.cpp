/*
 * Holds the run of the backend layer, a ShellRun completed with the settings, the analytics and
 * the hooks, so that a changed setting takes effect at the next Restart.
 */
#include "SteppedBackend.h"

#include "SteppedMotion.h"
#include "backend/BackendHooks.h"
#include "backend/analytics/QueuedAnalytics.h"
#include "backend/api/ApiBasics.h"
#include "backend/http/HttpClient.h"
#include "platform/engine/Json.h"

SteppedBackend::SteppedBackend()
    : settings(Json::FromText<DeploymentSettings>(ReadFile(SourcePath("config/korvato.json"))).value())
{
    settings.KorvatoWebApiAddrSetting.Addrs.clear();
    // Inside this constructor virtual calls stop at this class, so the run lacks what derived
    // fixtures add; their constructors add it afterwards.
    Restart();
}

SteppedBackend::~SteppedBackend()
{
    // As the app does when it ends: requests under way finish first, or their network objects would be left behind.
    HttpClient::Drain(std::chrono::seconds(2));
}

void SteppedBackend::EndRun()
{
    m_run.reset();
}

void SteppedBackend::StartRun(EngineOptions options)
{
    m_run.emplace(std::move(options));
    // Must precede the analytics, whose address is read from here.
    Deployment() = settings;
    KorvatoWebAPISetting::ForgetChoice();
    KorvatoWebAPI::ForgetUser();
    Devices::Install<Analytics, QueuedAnalytics>(Deployment().AnalyticsAddress);
    InstallBackendHooks();
}

QString SteppedBackend::FrameworkParts() const
{
    return "UserDataConfigComponent {}\n" + SteppedMotion::PoseParts;
}
