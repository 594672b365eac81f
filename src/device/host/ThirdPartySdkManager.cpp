/*
 * Opens the host's settings and screen-cast pages and switches the screen between its two bar
 * modes. The pages are opened through CallTool, which invokes a static method of the tool object
 * and passes it the cached activity. Casting passes two gates in order, the local network and then
 * the phone-state permission. Without the permission, OpenCastPage shows a pop-up, while
 * OpenCastPageTrue requests it and continues in OnPermissionGranted or OnPermissionDenied.
 */
#include "ThirdPartySdkManager.h"

#include "backend/DeploymentSettings.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/SystemServices.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIStack.h"
#include "shell/pools/ComponentSingleton.h"

namespace {

/// Casting needs the local network; tells the user when there is none.
bool RequireLocalNetwork()
{
    // Only a local-area link passes; any other answer shows the toast, and the caller must then
    // stop.
    if (Devices::Get<SystemServices>().Reachability() == NetworkReachability::ViaLocalAreaNetwork)
        return true;
    GameEntry::UIStack->ShowToastPopWidthLocalText("Connect the phone to the same WIFI as the projection device");
    return false;
}

bool MayReadPhoneState()
{
    return Devices::Get<Permissions>().Has(Permissions::ReadPhoneState);
}

} // namespace

ThirdPartySdkManager::ThirdPartySdkManager()
    : ZmkUrl(Deployment().ZmkUrl)
{
}

ThirdPartySdkManager* ThirdPartySdkManager::Instance()
{
    return PersistentInstance(instance);
}

void ThirdPartySdkManager::Init()
{
    HostBridge& host = Devices::Get<HostBridge>();
    _currentActivity = host.CurrentActivity();
    tool = host.CreateObject("com.example.unicomlogin.Tool");
}

void ThirdPartySdkManager::LeaveOutsideFlow()
{
    // Only the two flags are cleared; the uuids and the course and exam data keep their last
    // values.
    Source = false;
    istrue = false;
}

HostObject ThirdPartySdkManager::Context()
{
    // The cache is static, so the activity fetched at first use serves every later call.
    if (!m_context)
        m_context = Devices::Get<HostBridge>().CurrentActivity();
    return *m_context;
}

HostObject ThirdPartySdkManager::Tool()
{
    // Created on first use if Init has not made one, so opening a page does not depend on Init.
    if (!tool)
        tool = Devices::Get<HostBridge>().CreateObject("com.example.mylibrary.tool");
    return *tool;
}

void ThirdPartySdkManager::CallTool(const QString& method)
{
    Devices::Get<HostBridge>().CallStatic(Tool(), method, {QVariant::fromValue(Context())});
}

void ThirdPartySdkManager::OpenSettings()
{
    CallTool("OpenSettings");
}

void ThirdPartySdkManager::OpenCastPage()
{
    // The network comes first, so nobody is asked for a permission for a cast that could not start
    // anyway.
    if (!RequireLocalNetwork())
        return;
    if (MayReadPhoneState())
        CallTool("OpenCastPage");
    else
        UIPopup::ShowPopup("UIPopup_MemberNumber_Call");
}

void ThirdPartySdkManager::OpenCastPageTrue()
{
    isOpenPage = true;
    if (!RequireLocalNetwork())
        return;
    if (MayReadPhoneState())
        return CallTool("OpenCastPage");
    // Anything but Granted counts as a denial here, including one that is for good.
    Devices::Get<Permissions>().Request(Permissions::ReadPhoneState, WhileAlive([this](PermissionAnswer answer) {
                                            if (answer == PermissionAnswer::Granted)
                                                OnPermissionGranted(Permissions::ReadPhoneState);
                                            else
                                                OnPermissionDenied(Permissions::ReadPhoneState);
                                        }));
}

void ThirdPartySdkManager::OnPermissionGranted(const QString&)
{
    // The network is not checked again, as OpenCastPageTrue did so before it made the request.
    CallTool("OpenCastPage");
}

void ThirdPartySdkManager::OnPermissionDenied(const QString&)
{
    IsOpenSetting = false;
    GameEntry::UIStack->ShowToastPopWidthLocalText(
        "Please agree to access the phone to ensure the normal playback of the projected sound");
}

void ThirdPartySdkManager::SetVerticalBarScreen()
{
    Screen::Instance().setFullScreen(false);
    SetVerticalBarScreenBTD();
}

void ThirdPartySdkManager::SetHorizontalBarScreen()
{
    Screen::Instance().setFullScreen(true);
    SetHorizontalBarScreenBTD();
}

void ThirdPartySdkManager::SetVerticalBarScreenBTD()
{
    Screen::Instance().setStatusBar(StatusBarState::TranslucentOverContent);
}

void ThirdPartySdkManager::SetHorizontalBarScreenBTD()
{
    Screen::Instance().setStatusBar(StatusBarState::Hidden);
}
