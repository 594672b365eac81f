/*
 * Forwards short calls to the resource component, the main camera, the screen and the clipboard,
 * keeping no state of its own.
 */
#include "Tools.h"

#include "GameEntry.h"
#include "platform/engine/SceneCamera.h"
#include "pools/GlobalCoroutine.h"

#include <QClipboard>
#include <QGuiApplication>

void Tools::LoadBinary(const QString& assetName, ResourceComponent::Success<QByteArray> onSuccess)
{
    GameEntry::Resource->LoadBinary(assetName, std::move(onSuccess));
}

void Tools::LoadAssest(const QString& assetName, ResourceComponent::Success<QVariant> onSuccess,
                       ResourceComponent::Failure onFailure)
{
    GameEntry::Resource->LoadAsset(assetName, std::move(onSuccess), std::move(onFailure));
}

void Tools::ChangeMainCameraDepth(int depth)
{
    // Without a main camera the depth is dropped, not remembered for a later one.
    if (SceneCamera* camera = SceneCamera::Main())
        camera->setDepth(depth);
}

void Tools::ChangeResolution(float multiple)
{
    if (GlobalCoroutine::Resolution.width == 0) // The routine host has not started yet.
        GlobalCoroutine::InitResolution();
    // Scales the stored starting size, not the current one, so repeated calls do not compound. The
    // casts cut off fractions: 1080 by 1920 at 0.5 becomes 540 by 960.
    ChangeResolution(int(float(GlobalCoroutine::Resolution.width) * multiple),
                     int(float(GlobalCoroutine::Resolution.height) * multiple));
}

void Tools::ChangeResolution(int width, int height)
{
    Screen::Instance().SetResolution({width, height}, true);
}

void Tools::CopyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
