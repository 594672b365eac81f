#pragma once

#include "LoginGuards.h"
#include "backend/records/ProfileRecords.h"
#include "platform/devices/ShareSheet.h"
#include "shell/forms/UIViewForm.h"

class InstallSdk;

/// The code page: it asks for an SMS code for the number it is given, and logs in with the code that the user types.
/// A guest is logged in at once, with the guest code.
class A05_GetVerificationCode : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, countdownParent)
    UI_FIELD(TextState, countdownNumber)
    UI_FIELD(ButtonState, restartButton)
    UI_FIELD(TextState, phoneNumber)
    UI_FIELD(InputState, VerificationCode)
    UI_FIELD(ButtonState, loginButton)
    UI_FIELD(ObjectState, LodingImage)
    UI_FIELD(ButtonState, NotVerificationCodeButton)
    UI_FIELD(TextState, NotVerificationCodeText)
    Q_PROPERTY(A05_IsMaxInput* maxInput MEMBER maxInput)

public:
    A05_IsMaxInput* maxInput = nullptr;

    /// For the login's analytics.
    bool dlIsSuccess = false;
    QString dlFailReason;

    /// The record that the number page handed over; none until the page is opened with one.
    std::optional<UserLoginData> userData;

    void Login();
    void getInstallFinish(const InstallData& installData);
    void LoginResultBMP() const;
    bool IsLoggingIn() const { return m_loggingIn; }

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;

private:
    void SendCode();
    void LoginSuccess();
    void EndBusy();

    QPointer<InstallSdk> installSdk;
    bool m_loggingIn = false;
};
