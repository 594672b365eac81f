#pragma once

#include "platform/devices/HostBridge.h"
#include "platform/engine/Behaviour.h"

/// The settings pages that the app asks the host for.
namespace AndroidSettingsClass {
inline const QString ACTION_SETTINGS = QStringLiteral("android.settings.SETTINGS");
inline const QString ACTION_BLUETOOTH_SETTINGS = QStringLiteral("android.settings.BLUETOOTH_SETTINGS");
inline const QString ACTION_CAST_SETTINGS = QStringLiteral("android.settings.CAST_SETTINGS");
} // namespace AndroidSettingsClass

/// Calls the host's activity, and receives its answers, which the host addresses to this object's name.
class CallAndroidSetting : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Receiver = std::function<void(const QString&)>;
    enum class AndroidSystemFunk { getSystemLanguage, getSystemVersion, getSystemModel, getDeviceBrand };
    Q_ENUM(AndroidSystemFunk)

    static inline const QString goName = QStringLiteral("AndroidCommunicate");
    static inline QPointer<CallAndroidSetting> instance;

    // An empty receiver leaves the earlier one in place.
    void Call(const QString& setting, Receiver onLog = {});
    void CallSystemFunk(AndroidSystemFunk funk, Receiver onData, Receiver onLog = {});

    Q_INVOKABLE void AndroidLog(const QString& text);
    Q_INVOKABLE void AndroidReturnSystemData(const QString& text);

protected:
    void Awake() override;
    void Start() override;

private:
    Receiver log;
    Receiver systemData;
    HostObject jo;
};

using AndroidSystemFunk = CallAndroidSetting::AndroidSystemFunk;
