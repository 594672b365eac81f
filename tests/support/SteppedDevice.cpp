/*
 * Puts the device layer on the backend's run by two paths: the constructor completes the run begun
 * by the base, and StartRun completes each later one.
 */
#include "SteppedDevice.h"

#include "device/DeviceHooks.h"
#include "device/DeviceLayouts.h"
#include "platform/devices/BluetoothCentral.h"
#include "platform/devices/HostBridge.h"
#include "platform/devices/ShareSheet.h"
#include "shell/forms/UIStack.h"

SteppedDevice::SteppedDevice()
{
    // The backend's fixture has started its run already, which this one completes.
    AddDevice();
}

void SteppedDevice::StartRun(EngineOptions options)
{
    // Goes first, since it makes a new ShellRun with new Devices.
    SteppedBackend::StartRun(std::move(options));
    AddDevice();
}

void SteppedDevice::AddDevice()
{
    // Looks up the UIStack when a notice comes, not at installation.
    const DeviceNotice toast = [](const QString& textKey) { GameEntry::UIStack->ShowToastPopWidthLocalText(textKey); };
    Devices::Install<BluetoothCentral, LinuxBluetoothCentral>();
    Devices::Install<HostBridge, LinuxHostBridge>(toast);
    Devices::Install<ShareSheet, LinuxShareSheet>(toast);
    InstallDeviceHooks();
    Assets::Instance().Add(DeviceLayouts());
}
