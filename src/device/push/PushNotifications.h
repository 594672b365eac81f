#pragma once

#include "platform/engine/Behaviour.h"

#include <QDateTime>
#include <QStringList>

#include <boost/describe.hpp>

#include <chrono>

/// What the push service is asked to send, serialised with its keys in this order.
struct PushTarget {
    int target = 0;
    QStringList alias;
    QStringList appPackages;
};
BOOST_DESCRIBE_STRUCT(PushTarget, (), (target, alias, appPackages))

struct PushNotify {
    QList<int> plats;
    QString content;
    int type = 0;
    int taskCron = 0;
    qint64 taskTime = 0;
    int policy = 0;
};
BOOST_DESCRIBE_STRUCT(PushNotify, (), (plats, content, type, taskCron, taskTime, policy))

struct RootPush {
    QString source;
    QString appkey;
    PushTarget pushTarget;
    PushNotify pushNotify;
};
BOOST_DESCRIBE_STRUCT(RootPush, (), (source, appkey, pushTarget, pushNotify))

/// The scene object that carries the push components.
inline const QString PushHostName = QStringLiteral("PushHost");

/// Registers the device with the push facility, once the user has consented, under the login number as its alias.
class PushRegistration : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    ~PushRegistration() override;
    /// The one on the object PushHost, added there when missing; none, with a log line, without that object.
    static PushRegistration* Instance();

    void Init();

    void SetUserPushTagsAndAlia(const QString& alias);
    void SetTags_ChannelAndCP();
    void cleanAllAlias();
    void StopPushService();
    bool IsPushStopped() const;
    void RestartPush();

protected:
    void Awake() override;

private:
    static inline PushRegistration* s_instance = nullptr;
};

/// Asks the push service to send a notification to the devices of an alias. The request is signed with the app's
/// secret, and its answer is not read.
class PushRequestSender : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString CreatePushPath = QStringLiteral("/v3/push/createPush");
    static inline const QString AppPackage = QStringLiteral("com.Korvato.korvato.BrennoltCN");

    ~PushRequestSender() override;
    static PushRequestSender* Instance();

    /// The create-push endpoint of the deployment's push service; empty when it names none.
    static QString url();
    QString key;
    QString AppSecret;
    /// The signature of the last request.
    QString sign;

    void init();
    void SetNotification(const QString& alias, int target, qint64 taskTime, int PlatForm, int type,
                         const QString& SendContent, int taskCron);
    /// The body as it is sent, and signed.
    static QByteArray Body(const RootPush& push);
    static QString Sign(const QByteArray& body, const QString& secret);

protected:
    void Awake() override;

private:
    Routine HttpPost(QString url, QByteArray jsonParam);

    static inline PushRequestSender* s_instance = nullptr;
};

/// Starts the registration when its object starts.
class PushStartup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Calendar units of a repeat.
enum class RepeatInterval {
    Era = 2,
    Year = 4,
    Month = 8,
    Day = 16,
    Hour = 32,
    Minute = 64,
    Second = 128,
    Week = 256,
    Weekday = 512,
    WeekdayOrdinal = 1024,
    Quarter = 2048
};

/// Notifications that the device shows by itself.
namespace NotificationTool {

inline const QString ChannelId = QStringLiteral("channel_id");

void ClearNotification();
/// Repeats are not offered: it does nothing.
void RegisterNotification(const QString& title, const QString& message, const QDateTime& time, bool isRepeatDay,
                          RepeatInterval repeatUnit);
/// One notification at that time, on the app's channel; the channel and the repeat are not used.
void RegisterNotification(const QString& title, const QString& message, const QDateTime& time, bool isRepeatDay,
                          RepeatInterval repeatUnit, const QString& channel, const QString& smallIconId,
                          const QString& largeIconId);
std::chrono::seconds GetTimeInterval(RepeatInterval unit);

} // namespace NotificationTool
