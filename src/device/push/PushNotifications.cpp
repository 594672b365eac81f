#include "PushNotifications.h"

#include "backend/DeploymentSettings.h"
#include "backend/http/HttpClient.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/devices/Notifications.h"
#include "platform/engine/Json.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"

#include <QCryptographicHash>

namespace {

template <typename T>
T* OnPushHost()
{
    QQuickItem* const host = FindObject(PushHostName);
    if (!host) {
        Log::Error("The push component was not found: there is no object " + PushHostName);
        return nullptr;
    }
    if (T* const found = GetComponent<T>(host))
        return found;
    return AddComponent<T>(host);
}

PushFacility& Facility()
{
    return Devices::Get<PushFacility>();
}

} // namespace

PushRegistration::~PushRegistration()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void PushRegistration::Awake()
{
    s_instance = this;
}

PushRegistration* PushRegistration::Instance()
{
    return s_instance && !s_instance->IsDestroyed() ? s_instance : OnPushHost<PushRegistration>();
}

void PushRegistration::Init()
{
    // Nothing reaches the push service before the user has agreed to the privacy policy.
    if (!Preferences::Instance().HasKey("PrivacyStr")) {
        Log::Info("Push notifications wait for the user's consent");
        return;
    }
    PushFacility& facility = Facility();
    facility.SetPrivacyConsent(true);
    // Their outcomes are not acted upon.
    facility.onAlias = [](int, const QString&) {};
    facility.onRegistrationId = [](const QString&) {};
    if (GameEntry::UserData)
        if (const std::optional<UserLoginData> login = GameEntry::UserData->GetUserLoginData())
            SetUserPushTagsAndAlia(login->phoneNumber);
}

void PushRegistration::SetUserPushTagsAndAlia(const QString& alias)
{
    Facility().AddAlias(alias);
}

void PushRegistration::SetTags_ChannelAndCP()
{
    Facility().CleanAllTags();
}

void PushRegistration::cleanAllAlias()
{
    Facility().CleanAllAlias();
}

void PushRegistration::StopPushService()
{
    Facility().Stop();
}

bool PushRegistration::IsPushStopped() const
{
    return Facility().IsStopped();
}

void PushRegistration::RestartPush()
{
    Facility().Restart();
}

PushRequestSender::~PushRequestSender()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void PushRequestSender::Awake()
{
    s_instance = this;
    key = Deployment().PushAppKey;
    AppSecret = Deployment().PushAppSecret;
}

PushRequestSender* PushRequestSender::Instance()
{
    return s_instance && !s_instance->IsDestroyed() ? s_instance : OnPushHost<PushRequestSender>();
}

QString PushRequestSender::url()
{
    const QString base = Deployment().PushServiceAddress;
    return base.isEmpty() ? QString() : base + CreatePushPath;
}

void PushRequestSender::init()
{
    if (PushRegistration* const registration = PushRegistration::Instance())
        registration->Init();
}

QByteArray PushRequestSender::Body(const RootPush& push)
{
    QByteArray body;
    Json::Write(body, push);
    return body;
}

QString PushRequestSender::Sign(const QByteArray& body, const QString& secret)
{
    return QString::fromLatin1(QCryptographicHash::hash(body + secret.toUtf8(), QCryptographicHash::Md5).toHex());
}

void PushRequestSender::SetNotification(const QString& alias, int target, qint64 taskTime, int PlatForm, int type,
                                        const QString& SendContent, int taskCron)
{
    const RootPush push{.source = "webapi",
                        .appkey = key,
                        .pushTarget = {.target = target, .alias = {alias}, .appPackages = {AppPackage}},
                        .pushNotify = {.plats = {PlatForm},
                                       .content = SendContent,
                                       .type = type,
                                       .taskCron = taskCron,
                                       .taskTime = taskTime,
                                       .policy = 1}};
    const QByteArray body = Body(push);
    sign = Sign(body, AppSecret);
    if (url().isEmpty()) {
        Log::Info("No push service is set up: the notification is not sent");
        return;
    }
    StartCoroutine(HttpPost(url(), body));
}

Routine PushRequestSender::HttpPost(QString url, QByteArray jsonParam)
{
    const auto finished = std::make_shared<bool>(false);
    HttpClient::Post(url, {"application/json;charset=utf-8", jsonParam}, {{"key", key}, {"sign", sign}},
                     [finished](const HttpResponse&) { *finished = true; });
    const Routine::Wait answered = Until([finished] { return *finished; });
    co_await answered;
}

void PushStartup::Start()
{
    if (PushRequestSender* const sender = PushRequestSender::Instance())
        sender->init();
}

namespace NotificationTool {

void ClearNotification()
{
    Devices::Get<LocalNotifications>().CancelAll();
}

void RegisterNotification(const QString&, const QString&, const QDateTime&, bool, RepeatInterval) {}

void RegisterNotification(const QString& title, const QString& message, const QDateTime& time, bool, RepeatInterval,
                          const QString&, const QString& smallIconId, const QString& largeIconId)
{
    Log::Error("开启提醒：" + time.toString(Qt::ISODate));
    Devices::Get<LocalNotifications>().Send({.title = title,
                                             .text = message,
                                             .smallIcon = smallIconId,
                                             .largeIcon = largeIconId,
                                             .channel = ChannelId,
                                             .fireTime = time,
                                             .badge = 1});
}

std::chrono::seconds GetTimeInterval(RepeatInterval unit)
{
    using namespace std::chrono;
    switch (unit) {
    case RepeatInterval::Month: return days(30);
    case RepeatInterval::Hour: return hours(1);
    case RepeatInterval::Minute: return minutes(1);
    case RepeatInterval::Week:
    case RepeatInterval::Weekday:
    case RepeatInterval::WeekdayOrdinal: return days(7);
    case RepeatInterval::Quarter: return days(91);
    default: return days(1);
    }
}

} // namespace NotificationTool
