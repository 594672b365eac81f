#pragma once

#include "backend/records/AccountRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"

#include <QPointer>

class UIPopup;

/// The pop-up that takes an SMS code. Its opener says what a resend and a check do, and how long the resend waits.
class VerificationCodePop : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, TipText)
    UI_FIELD(InputState, CodeInput)
    UI_FIELD(ButtonState, ReSendCodeBtn)
    UI_FIELD(TextState, ReSendCodeText)
    UI_FIELD(ButtonState, OkBtn)
    UI_FIELD(ButtonState, BackBtn)

public:
    static inline const QString PopupName = "VerificationCode";

    std::function<void()> ReSendAction;
    std::function<void(const QString& code)> VerificationAction;
    std::function<bool()> CanSendAction;
    std::function<int()> ReSendTimeAction;

    /// The pop-up that carries it; none once it has gone.
    UIPopup* Popup() const;
    void SetData(const QString& phoneNumber, const QString& phoneArea, std::function<void()> reSend,
                 std::function<void(const QString&)> verification, std::function<bool()> canSend,
                 std::function<int()> reSendTime);
    void HidePop();
    /// Whether its pop-up is there and not on its way out.
    bool IsShowing() const;

protected:
    void Awake() override;
    void Update() override;

private:
    /// The buttons and the label as the code and the clock say.
    void Refresh();
};

/// The wait before another code of one kind, from the backend's send clock.
struct VerificationClock {
    const float* lastSend;

    bool CanSend() const;
    int SecondsToWait() const;
};

/// Shows the code pop-up of a page: the one it showed, if that still shows, or a new one.
VerificationCodePop* ShowCodePop(QPointer<VerificationCodePop>& current, const QString& phoneNumber,
                                 const QString& phoneArea, std::function<void()> reSend,
                                 std::function<void(const QString&)> verification, VerificationClock clock);

/// The account and its security: the login number, logging out, and the ways to change the number or to cancel the
/// account.
class AccountAndSecurityForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, ChangePhoneBtn)
    UI_FIELD(TextState, PhoneText)
    UI_FIELD(ButtonState, QuitBtn)
    UI_FIELD(ButtonState, LogoutBtn)

public:
    static inline const QString SheetName = "UIPopup_ChangePhone";

    /// Logs out, as the button does.
    void LoginOut();
    /// The bottom sheet of the number change's first step.
    void ShowDownItemView();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
};

/// The bottom sheet that starts a change of the number: a code goes to the present number, and once it is checked the
/// page of the new number opens.
class AccountAndSecurity_ChildForm : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, ChangePhoneBtn)
    UI_FIELD(ButtonState, CancelBtn)
    UI_FIELD(TextState, PhoneText)

public:
    QPointer<AccountAndSecurityForm> accountAndSecurityForm;

    void SetPage(AccountAndSecurityForm* page);
    UIPopup* UIView() const;

protected:
    void Awake() override;

private:
    void SendCode();
    void Verify(const QString& code);

    QPointer<VerificationCodePop> _VerificationCodePop;
    QString _phone;
    QString _phoneArea;
    bool m_sending = false;
};

/// The second step of the change: the new number, a code to it, and the change, after which the user logs in anew.
class ChangePhoneNumber2Form : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, TipText)
    UI_FIELD(ButtonState, PhoneAreaBtn)
    UI_FIELD(TextState, PhoneAreaText)
    UI_FIELD(InputState, InputPhone)
    UI_FIELD(ButtonState, OkBtn)
    /// The list of area codes, over the page.
    UI_FIELD(ObjectState, SelectPhoneAreaUIView)
    UI_FIELD(ButtonState, AreaBackBtn)

public:
    /// A choice of the area list, with its plus sign.
    Q_INVOKABLE void ChooseArea(const QString& phoneCode);

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;

private:
    void SendCode();
    void Verify(const QString& code);
    void UpdateButton();

    QPointer<VerificationCodePop> _VerificationCodePop;
    QString _phone;
    QString _phoneArea;
    bool m_sending = false;
};

/// The cancellation of the account, after a code to the login number.
class LogoutForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, LogoutBtn)
    UI_FIELD(TextState, PhoneText)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;

private:
    void SendCode();
    void Verify(const QString& code);

    QPointer<VerificationCodePop> _VerificationCodePop;
    QString _phone;
    QString _phoneArea;
    bool m_sending = false;
};
