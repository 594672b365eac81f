/*
 * Moves one shared item between two parents: under the UI group it shows the partner page, under
 * the canvas it is parked and hidden, with isEsc set on opening and cleared on parking.
 */
#include "GameStart.h"

#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/DeploymentSettings.h"
#include "shell/GameEntry.h"

void GameStart::TogglePartnerPage()
{
    QQuickItem* const canvas = GameEntry::UI->canvas();
    QQuickItem* const group = GameEntry::UI->group();
    QQuickItem* host = FindChild(group, "WebHostView");
    if (host && host->isVisible()) {
        SetParent(host, canvas);
        host->setVisible(false);
        ThirdPartySdkManager::Instance()->isEsc = false; // Or the back key would stay dead.
        return;
    }

    // A hidden host may still lie in the group; the canvas is searched only when the group has
    // none.
    if (!host)
        host = FindChild(canvas, "WebHostView");
    GameStart* const web = GetComponent<GameStart>(host);
    if (!web)
        return Log::Warning("This scene has no web page host");
    SetParent(host, group);
    host->setVisible(true);
    SetAsLastSibling(host);
    web->OpenWeb({Deployment().PartnerPageTitle, ThirdPartySdkManager::Instance()->ZmkUrl});
}

void GameStart::OpenWeb(const OpenH5DataNew& data)
{
    ThirdPartySdkManager::Instance()->isEsc = true;
    dataNew = data;
}
