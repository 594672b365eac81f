/*
 * Forwards install-attribution calls from a behaviour on a named scene object to the device
 * service.
 */
#include "InstallSdk.h"

#include "platform/engine/SceneObjects.h"

InstallSdk* InstallSdk::Find()
{
    const QQuickItem* const object = FindObject(ObjectName);
    return object ? GetComponent<InstallSdk>(object) : nullptr;
}

void InstallSdk::Init()
{
    // exchange returns the old value, so the first call goes on to the service and later calls on
    // this instance return here.
    if (std::exchange(m_initialised, true))
        return;
    Devices::Get<InstallAttribution>().Init();
}

void InstallSdk::GetInstall(int timeOutSeconds, std::function<void(const InstallData&)> answer)
{
    Devices::Get<InstallAttribution>().GetInstall(timeOutSeconds, WhileAlive(std::move(answer)));
}

void InstallSdk::ReportRegister()
{
    Devices::Get<InstallAttribution>().ReportRegister();
}
