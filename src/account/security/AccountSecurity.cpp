/*
 * Runs the account actions that need a verification code: changing the phone number and logging
 * the account out. Each starts by requesting a code; the answer calls ShowCodePop, which shows the
 * shared pop-up or reuses the open one and gives it callbacks for resending, verifying and the
 * waiting time. A phone change takes two rounds: the sheet verifies the current number, then
 * ChangePhoneNumber2Form sends a code for the new one and submits both. The m_sending flags allow
 * one code request at a time and must be cleared by success and failure alike.
 */
#include "AccountSecurity.h"

#include "account/login/LoginCtrl.h"
#include "account/tools/Tool.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <cmath>

using namespace UIFormAssetNames;

namespace {

void Toast(const QString& message)
{
    GameEntry::UIStack->ShowToastPop(message);
}

// The page shows "+44", while the requests for the new number take "44". One leading plus is
// removed, and a text without one passes unchanged.
QString WithoutPlus(QString area)
{
    if (area.startsWith('+'))
        area.remove(0, 1);
    return area;
}

/// The pop-up that a behaviour lies in, however deep in its layout.
UIPopup* EnclosingPopup(const QObject* object)
{
    // The walk starts at the parent, so an object is not taken for its own pop-up. It ends with
    // null for an object that lies in none.
    for (QObject* up = object->parent(); up; up = up->parent())
        if (auto* const popup = qobject_cast<UIPopup*>(up))
            return popup;
    return nullptr;
}

void OnlyDigits(InputState& input)
{
    input.AddValidator([](QChar c) { return c.isDigit(); });
}

} // namespace

// The time of the last sending is read through the pointer on each call, so clocks that point to
// the same time share one wait. The comparison is strict: with an interval of 60, a code sent
// exactly 60 ago still blocks the next.
bool VerificationClock::CanSend() const
{
    return KorvatoWebAPI::VerificationCodeInterval < Time::RealNow() - *lastSend;
}

// With an interval of 60 and 12.3 gone by, 47.7 remain and the result is 47. It can be 0 while
// sending is still blocked, and turns negative well after the interval, so CanSend decides and
// this number is for display.
int VerificationClock::SecondsToWait() const
{
    return int(std::trunc(KorvatoWebAPI::VerificationCodeInterval - (Time::RealNow() - *lastSend)));
}

UIPopup* VerificationCodePop::Popup() const
{
    return EnclosingPopup(this);
}

void VerificationCodePop::Awake()
{
    CodeInput.setCharacterLimit(6);
    OnlyDigits(CodeInput);
    ReSendCodeBtn.OnClick(this, [this] {
        // The clock is asked again on the press, because the button's state dates from the last
        // Refresh. With no CanSendAction a resend is allowed; with no ReSendAction the press does
        // nothing.
        if (ReSendAction && (!CanSendAction || CanSendAction()))
            ReSendAction();
    });
    OkBtn.OnClick(this, [this] {
        // The same bound as in Refresh: "123" is ignored and "1234" is passed on, up to the six
        // characters the field takes.
        if (VerificationAction && CodeInput.text().size() > 3)
            VerificationAction(CodeInput.text());
    });
    BackBtn.OnClick(this, [this] { HidePop(); });
    Refresh();
}

// The waiting time changes without any event, so the countdown and both buttons are brought up to
// date by polling.
void VerificationCodePop::Update()
{
    Refresh();
}

void VerificationCodePop::Refresh()
{
    OkBtn.setInteractable(CodeInput.text().size() > 3);
    const bool canSend = !CanSendAction || CanSendAction();
    ReSendCodeBtn.setInteractable(canSend);
    // While blocked, the text is the seconds, an "s" and the translated words, such as "47s" and
    // what follows it. Without a ReSendTimeAction the number is 0.
    ReSendCodeText.setText(canSend ? GameEntry::GetLocalText("Reacquire")
                                   : QString::number(ReSendTimeAction ? ReSendTimeAction() : 0) + "s"
                                         + GameEntry::GetLocalText("Retrievable after"));
}

// The area code is accepted but not shown. The typed code is left alone, so a call for a pop-up
// that is already open replaces the number and the callbacks without disturbing the user's input.
void VerificationCodePop::SetData(const QString& phoneNumber, const QString&, std::function<void()> reSend,
                                  std::function<void(const QString&)> verification, std::function<bool()> canSend,
                                  std::function<int()> reSendTime)
{
    TipText.setText(GameEntry::GetLocalText("Verification code has been sent to") + ": " + phoneNumber);
    ReSendAction = std::move(reSend);
    VerificationAction = std::move(verification);
    CanSendAction = std::move(canSend);
    ReSendTimeAction = std::move(reSendTime);
    Refresh();
}

void VerificationCodePop::HidePop()
{
    if (UIPopup* const popup = Popup())
        popup->Hide();
}

// False for a behaviour outside a pop-up, for a hidden pop-up and for a destroyed behaviour;
// ShowCodePop then looks the pop-up up again.
bool VerificationCodePop::IsShowing() const
{
    const UIPopup* const popup = Popup();
    return popup && popup->shown() && !IsDestroyed();
}

// Returns null, with no callbacks set, when the pop-up or its behaviour can't be found. `current`
// belongs to the caller, who uses it later to hide the pop-up; as a QPointer it turns null by
// itself once the behaviour is deleted.
VerificationCodePop* ShowCodePop(QPointer<VerificationCodePop>& current, const QString& phoneNumber,
                                 const QString& phoneArea, std::function<void()> reSend,
                                 std::function<void(const QString&)> verification, VerificationClock clock)
{
    // A resend from the pop-up keeps the pop-up, and what has been typed into it.
    if (!current || !current->IsShowing()) {
        UIPopup* const popup = UIPopup::GetPopup(VerificationCodePop::PopupName);
        current = popup ? GetComponent<VerificationCodePop>(popup) : nullptr;
        if (!current)
            return nullptr;
        popup->Show();
    }
    // Done for a reused pop-up too, so its buttons act for the latest request. The clock is copied
    // into both callbacks; the copy still points to the shared time and so notices later sendings.
    current->SetData(
        phoneNumber, phoneArea, std::move(reSend), std::move(verification), [clock] { return clock.CanSend(); },
        [clock] { return clock.SecondsToWait(); });
    return current;
}

void AccountAndSecurityForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    ChangePhoneBtn.OnClick(this, [this] { ShowDownItemView(); });
    QuitBtn.OnClick(this, [this] { LoginOut(); });
    LogoutBtn.OnClick(this, [this] { PushAndOpen(UIView_E02_2_2_2_Logout); });
}

void AccountAndSecurityForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    PhoneText.setText(GameEntry::UserData->GetUserPhoneNumber());
}

void AccountAndSecurityForm::LoginOut()
{
    LoginCtrl::LogOut();
}

// Changing the number starts on a sheet, not on a page of its own. The sheet gets this page before
// it shows, because its answer needs the page to open the next step.
void AccountAndSecurityForm::ShowDownItemView()
{
    UIPopup* const sheet = UIPopup::GetPopup(SheetName);
    AccountAndSecurity_ChildForm* const child = sheet ? GetComponent<AccountAndSecurity_ChildForm>(sheet) : nullptr;
    if (!child)
        return;
    child->SetPage(this);
    sheet->Show();
}

UIPopup* AccountAndSecurity_ChildForm::UIView() const
{
    return EnclosingPopup(this);
}

void AccountAndSecurity_ChildForm::SetPage(AccountAndSecurityForm* page)
{
    accountAndSecurityForm = page;
    PhoneText.setText(GameEntry::UserData->GetUserPhoneNumber());
}

void AccountAndSecurity_ChildForm::Awake()
{
    CancelBtn.OnClick(this, [this] {
        if (UIPopup* const sheet = UIView())
            sheet->Hide();
    });
    ChangePhoneBtn.OnClick(this, [this] { SendCode(); });
}

void AccountAndSecurity_ChildForm::SendCode()
{
    // One request at a time: a second press while the first is under way would only start the clock again.
    if (m_sending)
        return;
    m_sending = true;
    ChangePhoneBtn.setInteractable(false);
    _phone = GameEntry::UserData->GetUserPhoneNumber();
    _phoneArea = GameEntry::UserData->GetUserPhoneNumberArea();
    // Both answers run this first. If one of them skipped it, the flag would stay set and the
    // button disabled.
    const auto answered = [this] {
        m_sending = false;
        ChangePhoneBtn.setInteractable(true);
    };
    // The sheet goes once the pop-up shows, and with it this behaviour: the pop-up's callbacks hold on to the page.
    KorvatoWebAPI::SendVerificationCode(
        VerificationCodeType::ChangePhoneNumber, _phone, _phoneArea,
        WhileAlive([this, answered](const ResponseData& reply) {
            answered();
            // The members are read into locals now, while this behaviour is alive; the callbacks
            // capture these copies and not `this`.
            const QPointer<AccountAndSecurityForm> page = accountAndSecurityForm;
            const QString phone = _phone;
            const QString area = _phoneArea;
            std::function<void()> resend;
            std::function<void(const QString&)> verify;
            // The verify callback must exist before ShowCodePop can return the pop-up it has to
            // hide. It therefore captures this shared holder, which is filled after the call. The
            // QPointer inside turns null if the pop-up is deleted, and the callback checks that.
            auto pop = std::make_shared<QPointer<VerificationCodePop>>();
            // The answers die with the page.
            resend = [page, phone, area] {
                if (!page)
                    return;
                KorvatoWebAPI::SendVerificationCode(
                    VerificationCodeType::ChangePhoneNumber, phone, area,
                    OwnedBy(page, [](const ResponseData& again) { Toast(again.msg); }),
                    OwnedBy(page, [](const ResponseData& failure) { Toast(failure.msg); }));
            };
            verify = [pop, page](const QString& code) {
                if (!page)
                    return;
                // The first round proves that the user holds the current number. A failure shows
                // its message and leaves the pop-up open for another code.
                KorvatoWebAPI::UserReplaceMobileVerify1(
                    code,
                    OwnedBy(page,
                            [pop, page](const ResponseData& verified) {
                                if (*pop)
                                    (*pop)->HidePop();
                                // The next page is opened only from a page that is still visible,
                                // so a late answer does not push it over whatever the user went
                                // to. The message shows either way.
                                if (page->Visible())
                                    page->PushAndOpen(UIView_E02_2_1_2_InputChangePhoneNumber2);
                                Toast(verified.msg);
                            }),
                    OwnedBy(page, [](const ResponseData& failure) { Toast(failure.msg); }));
            };
            ShowCodePop(_VerificationCodePop, phone, area, resend, verify,
                        {&KorvatoWebAPI::LastSendVerificationCodeTime});
            *pop = _VerificationCodePop;
            // Hiding the sheet comes after the pop-up has its callbacks, since those were built
            // from this behaviour's members.
            if (UIPopup* const sheet = UIView())
                sheet->Hide();
            Toast(reply.msg);
        }),
        WhileAlive([answered](const ResponseData& failure) {
            answered();
            Toast(failure.msg);
        }));
}

void ChangePhoneNumber2Form::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    InputPhone.setCharacterLimit(15);
    OnlyDigits(InputPhone);
    // The button depends on the number being present, so it is checked again with each change of
    // the field.
    InputPhone.OnValueChanged(this, [this](const QString&) { UpdateButton(); });
    OkBtn.OnClick(this, [this] { SendCode(); });
    PhoneAreaBtn.OnClick(this, [this] { SelectPhoneAreaUIView.setActive(true); });
    AreaBackBtn.OnClick(this, [this] { SelectPhoneAreaUIView.setActive(false); });
}

// Takes the code with or without its plus: "44" and "+44" both show as "+44". Choosing also closes
// the list.
void ChangePhoneNumber2Form::ChooseArea(const QString& phoneCode)
{
    PhoneAreaText.setText(phoneCode.startsWith('+') ? phoneCode : "+" + phoneCode);
    SelectPhoneAreaUIView.setActive(false);
}

void ChangePhoneNumber2Form::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    const QString area = GameEntry::UserData->GetUserPhoneNumberArea();
    TipText.setText(GameEntry::UserData->GetLocalization("You are modifying the login phone number, please enter the "
                                                         "new phone number to complete the modification")
                    + "\n" + GameEntry::UserData->GetLocalization("Current phone number") + " +" + area + " "
                    + GameEntry::UserData->GetUserPhoneNumber());
    // The new number starts with the current area code, which the user can change through the
    // list.
    PhoneAreaText.setText("+" + area);
    InputPhone.setText({});
    SelectPhoneAreaUIView.setActive(false);
    // The answer to a request from an earlier opening may not arrive to clear this, and the button
    // would then stay disabled.
    m_sending = false;
    // Comes after the field and the flag are reset, as it reads both. With the field empty, the
    // button starts disabled.
    UpdateButton();
}

void ChangePhoneNumber2Form::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    // The pop-up is separate from the page and its callbacks call into this page, so it must not
    // stay open once the page closes. The pointer is null if no code was ever sent.
    if (_VerificationCodePop)
        _VerificationCodePop->HidePop();
}

// Joins both conditions in one place, so typing during a request does not enable the button, and
// an answer does not enable it for an empty field.
void ChangePhoneNumber2Form::UpdateButton()
{
    OkBtn.setInteractable(!m_sending && !InputPhone.text().isEmpty());
}

void ChangePhoneNumber2Form::SendCode()
{
    if (m_sending)
        return;
    m_sending = true;
    UpdateButton();
    // The number and area are kept for Verify, which must submit the ones the code was sent to.
    // The area keeps its plus here for display and loses it in each request.
    _phone = InputPhone.text();
    _phoneArea = PhoneAreaText.text();
    const auto answered = [this] {
        m_sending = false;
        UpdateButton();
    };
    KorvatoWebAPI::UserReplaceNewMobileVerify2(
        _phone, WithoutPlus(_phoneArea), WhileOpen([this, answered](const ResponseData& reply) {
            answered();
            // A resend from the pop-up runs SendCode again, with the same guard against a second
            // request; its answer comes back here and finds the pop-up open. This round has its
            // own clock, so the wait from verifying the current number does not hold it up.
            ShowCodePop(
                _VerificationCodePop, _phone, _phoneArea, [this] { SendCode(); },
                [this](const QString& code) { Verify(code); }, {&KorvatoWebAPI::LastSendVerificationCodeTime2});
            Toast(reply.msg);
        }),
        WhileOpen([answered](const ResponseData& failure) {
            answered();
            Toast(failure.msg);
        }));
}

void ChangePhoneNumber2Form::Verify(const QString& code)
{
    // The last round submits number, area and code together. Success ends the session, so the user
    // signs in again; failure leaves the page and the pop-up as they are, ready for another code.
    KorvatoWebAPI::UpdateUserLoginMobile3(_phone, WithoutPlus(_phoneArea), code,
                                          WhileOpen([this](const ResponseData& reply) {
                                              if (_VerificationCodePop)
                                                  _VerificationCodePop->HidePop();
                                              Toast(reply.msg);
                                              LoginCtrl::LogOut();
                                          }),
                                          WhileOpen([](const ResponseData& failure) { Toast(failure.msg); }));
}

void LogoutForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    LogoutBtn.OnClick(this, [this] { SendCode(); });
}

void LogoutForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    PhoneText.setText(GameEntry::UserData->GetUserPhoneNumber());
    // The flag and the button are reset together, since a request left over from an earlier
    // opening may no longer do it.
    m_sending = false;
    LogoutBtn.setInteractable(true);
}

void LogoutForm::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    // As on the page for the new number, the pop-up's callbacks lead back to this page, so it goes
    // when the page closes.
    if (_VerificationCodePop)
        _VerificationCodePop->HidePop();
}

void LogoutForm::SendCode()
{
    if (m_sending)
        return;
    m_sending = true;
    LogoutBtn.setInteractable(false);
    // The code goes to the account's own number; nothing is typed on this page. Both values are
    // read again for each sending, a resend included.
    _phone = GameEntry::UserData->GetUserPhoneNumber();
    _phoneArea = GameEntry::UserData->GetUserPhoneNumberArea();
    const auto answered = [this] {
        m_sending = false;
        LogoutBtn.setInteractable(true);
    };
    KorvatoWebAPI::SendVerificationCode(
        VerificationCodeType::Logout, _phone, _phoneArea, WhileOpen([this, answered](const ResponseData& reply) {
            answered();
            // This clock is the one the phone-change sheet uses, so a code sent from there also
            // counts toward the wait shown here.
            ShowCodePop(
                _VerificationCodePop, _phone, _phoneArea, [this] { SendCode(); },
                [this](const QString& code) { Verify(code); }, {&KorvatoWebAPI::LastSendVerificationCodeTime});
            Toast(reply.msg);
        }),
        WhileOpen([answered](const ResponseData& failure) {
            answered();
            Toast(failure.msg);
        }));
}

void LogoutForm::Verify(const QString& code)
{
    // Only a code the server accepts ends the account's session here. The pop-up is hidden before
    // the jump to the login page, so it does not remain on top of it; after a failure it stays
    // open for another try.
    KorvatoWebAPI::UserLogout(code, WhileOpen([this](const ResponseData& reply) {
                                  if (_VerificationCodePop)
                                      _VerificationCodePop->HidePop();
                                  Toast(reply.msg);
                                  Brennolt::Tool::JumpToLoginPage(true);
                              }),
                              WhileOpen([](const ResponseData& failure) { Toast(failure.msg); }));
}
