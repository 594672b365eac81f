#include "SteppedAccount.h"

#include "account/AccountLayouts.h"
#include "account/login/LoginCtrl.h"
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

void SteppedAccount::SignInTestUser()
{
    bool done = false;
    LoginCtrl::Login("1234", UserLoginData{.phoneNumber = "10000000000", .phoneArea = "86", .version = "1.0.0"},
                     [&done] { done = true; });
    EXPECT_TRUE(StepUntil([&] { return done; })) << "the test user could not sign in";
}

void SteppedAccount::AddAccount()
{
    Devices::Install<InstallAttribution, LinuxInstallAttribution>();
    Assets::Instance().Add(AccountLayouts());
}
