#include "CallAndroidTest.h"

#include "platform/engine/Log.h"
#include "shell/GameEntry.h"

void CallAndroidTest::Start()
{
    btn.OnClick(this, [this] { CallSetting(AndroidSettingsClass::ACTION_CAST_SETTINGS); });
    btn2.OnClick(this, [this] { CallSetting(AndroidSettingsClass::ACTION_BLUETOOTH_SETTINGS); });
    btn3.OnClick(this, [this] { CallFunk(AndroidSystemFunk::getDeviceBrand); });
    btn4.OnClick(this, [this] { CallFunk(AndroidSystemFunk::getSystemLanguage); });
    btn5.OnClick(this, [this] { CallFunk(AndroidSystemFunk::getSystemModel); });
    btn6.OnClick(this, [this] { CallFunk(AndroidSystemFunk::getSystemVersion); });
}

void CallAndroidTest::CallSetting(const QString& setting)
{
    Calling(
        [&](CallAndroidSetting& host) { host.Call(setting, WhileAlive([this](const QString& log) { Show(log); })); });
}

void CallAndroidTest::CallFunk(AndroidSystemFunk funk)
{
    Calling([&](CallAndroidSetting& host) {
        host.CallSystemFunk(funk, WhileAlive([this](const QString& data) { Show(data); }),
                            WhileAlive([this](const QString& log) { Show(log); }));
    });
}

void CallAndroidTest::Calling(const std::function<void(CallAndroidSetting&)>& call)
{
    CallAndroidSetting* const host = CallAndroidSetting::instance;
    if (!host) {
        Show(GameEntry::GetLocalText("The host bridge is not in this scene"));
        return;
    }
    try {
        call(*host);
    } catch (const std::exception& error) {
        Log::Warning(QString("The host call failed: %1").arg(error.what()));
        Show(GameEntry::GetLocalText("The host could not be called: %1").arg(QString::fromUtf8(error.what())));
    }
}
