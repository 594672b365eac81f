/*
 * Sends requests to the host's activity and passes its text answers to stored receivers. Start
 * fetches the activity, so it must run before either call. One receiver of each kind is kept, and
 * answers carry nothing that ties them to a request.
 */
#include "CallAndroidSetting.h"

#include <QMetaEnum>

void CallAndroidSetting::Awake()
{
    instance = this;
    item()->setObjectName(goName);
}

void CallAndroidSetting::Start()
{
    jo = Devices::Get<HostBridge>().CurrentActivity();
}

void CallAndroidSetting::Call(const QString& setting, Receiver onLog)
{
    if (onLog)
        log = std::move(onLog);
    Devices::Get<HostBridge>().Call(jo, "CallSetting", {setting});
}

void CallAndroidSetting::CallSystemFunk(AndroidSystemFunk funk, Receiver onData, Receiver onLog)
{
    if (onData)
        systemData = std::move(onData);
    if (onLog)
        log = std::move(onLog);
    // The enumerator's own name is what the host receives, so renaming one changes the request.
    const QString name = QMetaEnum::fromType<AndroidSystemFunk>().valueToKey(int(funk));
    Devices::Get<HostBridge>().Call(jo, "GetSystem", {name});
}

// Each calls a copy, since a receiver may make the next call and so replace itself.

void CallAndroidSetting::AndroidLog(const QString& text)
{
    if (const Receiver receiver = log)
        receiver(text);
}

void CallAndroidSetting::AndroidReturnSystemData(const QString& text)
{
    if (const Receiver receiver = systemData)
        receiver(text);
}
