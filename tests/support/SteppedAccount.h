#pragma once

#include "SteppedDevice.h"
#include "account/login/LoginCtrl.h"

/// A run of the account layer or one above it, which can sign in the backend's test user.
template <class Run>
class SignsInTestUser : public Run {
protected:
    /// Signs in the backend's test user (10000000000, with the code 1234) and waits until the login is through.
    void SignInTestUser()
    {
        bool done = false;
        LoginCtrl::Login("1234", UserLoginData{.phoneNumber = "10000000000", .phoneArea = "86", .version = "1.0.0"},
                         [&done] { done = true; });
        EXPECT_TRUE(this->StepUntil([&] { return done; })) << "the test user could not sign in";
    }
};

/// The account layer on the device layer's run: the platform's device that the account layer uses, as the app installs
/// it, and the account layer's layouts.
class SteppedAccount : public SignsInTestUser<SteppedDevice> {
protected:
    SteppedAccount();

    void StartRun(EngineOptions options) override;
    QStringList Modules() const override
    {
        return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Account"};
    }

private:
    static void AddAccount();
};
