/*
 * Hands the lower layers functions that fetch texts, login data and web images from the backend.
 * The functions look up the scene's components when they are called, so one installation serves
 * scenes that come and go.
 */
#include "BackendHooks.h"

#include "backend/http/HttpRequest.h"
#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/events/SharedEvents.h"
#include "shell/widgets/lists/WebImage.h"

namespace {

QString LocalText(const QString& key)
{
    // Not through the registry, which is still empty while a scene's own layouts look up their texts.
    auto* const userData = static_cast<UserDataConfigComponent*>(
        FrameworkComponent::Find(UserDataConfigComponent::staticMetaObject.className()));
    // A scene without user data shows the key itself as its text. The cast relies on Find being
    // asked for exactly this class's name.
    return userData ? userData->GetLocalization(key) : key;
}

} // namespace

void InstallBackendHooks()
{
    Texts::SetLookup(&LocalText);
    // Without user data a request goes out with no login headers, and without an event component a
    // failure is not announced; both checks are made anew at each call.
    HttpRequest::Install({
        .loginHeaders = [] { return GameEntry::UserData ? GameEntry::UserData->GetHeader() : HttpHeaders(); },
        .userUuid = [] { return GameEntry::UserData->GetUserInfo().userInfo.uuid; },
        .failed =
            [](int status) {
                if (GameEntry::Event)
                    GameEntry::Event->Fire(WebRequestFailEvent::Create(status));
            },
    });
    WebImage::Install(&BrennoltExtension::SetWebImageOf);
}
