#include "SteppedAccount.h"

#include "account/AccountLayouts.h"
#include "platform/devices/ShareSheet.h"

SteppedAccount::SteppedAccount()
{
    // The fixtures below have started the run already, which this one completes.
    AddAccount();
}

void SteppedAccount::StartRun(EngineOptions options)
{
    SteppedDevice::StartRun(std::move(options));
    AddAccount();
}

void SteppedAccount::AddAccount()
{
    Devices::Install<InstallAttribution, LinuxInstallAttribution>();
    Assets::Instance().Add(AccountLayouts());
}
