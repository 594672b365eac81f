/*
 * Small helpers for loading assets, changing to the login scene, opening the store page and
 * repeating an action.
 */
#include "Tool.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/SystemRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/devices/SystemServices.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

#include <cmath>

namespace Brennolt::Tool {

namespace {

// The pointer to member selects which address of the reply to open, so both platforms share one
// request. A failed request only shows its message.
void OpenStorePage(QString CheckVersionData::*address)
{
    const auto open = [address](const CheckVersion& reply) {
        GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("New version found"));
        Devices::Get<SystemServices>().OpenUrl(QUrl(reply.data.*address));
    };
    const auto toast = [](const ResponseData& failure) { GameEntry::UIStack->ShowToastPop(failure.msg); };
    KorvatoWebAPI::SelectVersion(GameEntry::UIStack->WhileAlive(open), GameEntry::UIStack->WhileAlive(toast));
}

} // namespace

void LoadAssest(const QString& assetName, std::function<void(const QString&, const QVariant&, float)> onLoaded)
{
    GameEntry::Resource->LoadAsset(assetName, [onLoaded](const QString& name, const QVariant& asset, float duration) {
        CallIfSet(onLoaded, name, asset, duration);
    });
}

QImage Texture2DToSprite(const QVariant& texture)
{
    // A variant that holds no image gives a null QImage.
    return texture.value<QImage>();
}

QString EmptyStringToZeroNumber(const QString& text)
{
    return text.isEmpty() ? "0" : text;
}

void JumpToLoginPage(bool clearLogin)
{
    // The login data is cleared before the scene change, so that the login scene starts without
    // it.
    if (clearLogin)
        GameEntry::UserData->ClearUserLoginData();
    GameEntry::ChangeScene("Login");
}

void AppUpdateVer()
{
    OpenStorePage(&CheckVersionData::androidUrl);
}

void IOS()
{
    OpenStorePage(&CheckVersionData::iosUrl);
}

// The first call comes at once, not after an interval, and the loop has no end of its own. The
// parameters are taken by value so that they live in the coroutine across its waits.
Routine LoopTransfer(float interval, std::function<void()> action)
{
    for (;;) {
        CallIfSet(action);
        co_await Seconds(interval);
    }
}

} // namespace Brennolt::Tool
