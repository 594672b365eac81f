#include "SteppedBackend.h"

#include "SteppedMotion.h"
#include "backend/analytics/QueuedAnalytics.h"
#include "backend/api/ApiBasics.h"
#include "backend/http/HttpClient.h"
#include "backend/http/HttpRequest.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Json.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/events/SharedEvents.h"

namespace {

/// The hooks that the app gives the platform and the backend, which only the user data and the events serve.
void InstallHooks()
{
    Texts::SetLookup([](const QString& key) {
        auto* const userData = static_cast<UserDataConfigComponent*>(
            FrameworkComponent::Find(UserDataConfigComponent::staticMetaObject.className()));
        return userData ? userData->GetLocalization(key) : key;
    });
    HttpRequest::Install({
        .loginHeaders = [] { return GameEntry::UserData ? GameEntry::UserData->GetHeader() : HttpHeaders(); },
        .userUuid = [] { return GameEntry::UserData->GetUserInfo().userInfo.uuid; },
        .failed =
            [](int status) {
                if (GameEntry::Event)
                    GameEntry::Event->Fire(WebRequestFailEvent::Create(status));
            },
    });
}

} // namespace

SteppedBackend::SteppedBackend()
    : settings(Json::FromText<DeploymentSettings>(ReadFile(SourcePath("config/korvato.json"))).value())
{
    settings.KorvatoWebApiAddrSetting.Addrs.clear();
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
    Deployment() = settings;
    KorvatoWebAPISetting::ForgetChoice();
    KorvatoWebAPI::ForgetUser();
    Devices::Install<Analytics, QueuedAnalytics>(Deployment().AnalyticsAddress);
    InstallHooks();
}

QString SteppedBackend::FrameworkParts() const
{
    return "UserDataConfigComponent {}\n" + SteppedMotion::PoseParts;
}
