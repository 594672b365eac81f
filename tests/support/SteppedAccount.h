#pragma once

#include "SteppedDevice.h"

/// The account layer on the device layer's run: the platform's device that the account layer uses, as the app installs
/// it, and the account layer's layouts.
class SteppedAccount : public SteppedDevice {
protected:
    SteppedAccount();

    void StartRun(EngineOptions options) override;
    QStringList Modules() const override
    {
        return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Account"};
    }

    /// Signs in the backend's test user (10000000000, with the code 1234) and waits until the login is through.
    void SignInTestUser();

private:
    static void AddAccount();
};
