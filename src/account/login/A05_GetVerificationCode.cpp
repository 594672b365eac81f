/*
 * Sends a code to the number it was opened with and logs in with the code in the field. OnOpen
 * takes over the record and requests the code; Login may then be asked for by the button, by a
 * full field or, for a guest, by OnOpen itself. m_loggingIn lets one attempt through at a time. On
 * success the token goes into the record, which is stored before the scene changes to Main. Both
 * outcomes are reported through LoginResultBMP.
 */
#include "A05_GetVerificationCode.h"

#include "InstallSdk.h"
#include "backend/DeploymentSettings.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/records/AccountRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/web/H5UIView.h"
#include "platform/engine/KeyValueStore.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

void A05_GetVerificationCode::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // A04_Login::OnInit sets this key, so the install data is not asked for before that page has
    // been reached.
    if (Preferences::Instance().HasKey("InstallSdkStr")) {
        installSdk = InstallSdk::Find();
        if (installSdk) {
            installSdk->Init();
            installSdk->GetInstall(5, WhileAlive([this](const InstallData& data) { getInstallFinish(data); }));
        }
    }
    LodingImage.setActive(false);
    dlIsSuccess = false;
    VerificationCode.setCharacterLimit(CheckInput::MaxNumber);
    VerificationCode.AddValidator([](QChar c) { return c.isDigit(); });
    if (maxInput)
        maxInput->maxInputAction = [this] { Login(); };
    restartButton.OnClick(this, [this] { SendCode(); });
    loginButton.OnClick(this, [this] { Login(); });
    NotVerificationCodeText.setText(GameEntry::GetLocalText("Didn't receive the verification code?"));
    NotVerificationCodeButton.OnClick(this, [] {
        GameEntry::UIStack->PushAndOpen(
            UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5),
            H5UIView::OpenH5Data(H5UIView::OpenH5Type::HTMLString,
                                 GameEntry::GetLocalText("Didn't receive the verification code?"),
                                 GameEntry::GetLocalText("Did not receive the verification code Message")));
    });
}

void A05_GetVerificationCode::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The pointer form of any_cast gives null for a request of another type instead of throwing,
    // and the page then has no record: SendCode and Login return at once.
    const auto* const record = std::any_cast<UserLoginData>(&request);
    userData = record ? std::optional(*record) : std::nullopt;
    m_loggingIn = false;
    EndBusy();
    // A code typed for an earlier number is of no use.
    VerificationCode.setText({});
    if (!userData) {
        Log::Warning("The code page was opened without a login record");
        return;
    }
    SendCode();
    phoneNumber.setText(' ' + userData->phoneNumber);
    if (userData->JumpLogin) {
        // The guest code must be in the field before Login, which reads the code from there.
        VerificationCode.setText(Deployment().GuestLoginCode);
        Login();
    }
}

void A05_GetVerificationCode::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    // WhileOpen drops a reply that comes after closing, so neither login handler would release the
    // flag.
    m_loggingIn = false;
}

void A05_GetVerificationCode::SendCode()
{
    if (!userData)
        return;
    KorvatoWebAPI::SendVerificationCodeW(
        VerificationCodeType::Login, userData->phoneArea, userData->phoneNumber,
        WhileOpen([](const SendVerificationCode& reply) {
            // The countdown starts only when the server reports code 0. After any other answer the
            // resend button keeps its state.
            if (reply.code == 0)
                VerificationCodeCountdown::StartCountdown();
        }),
        WhileOpen([](const ResponseData& failure) { GameEntry::UIStack->ShowToastPop(failure.msg); }));
}

void A05_GetVerificationCode::OnUpdate(float elapsed, float realElapsed)
{
    UIViewForm::OnUpdate(elapsed, realElapsed);
    // The countdown and the resend button share one place in time: exactly one is active. With 0.4
    // seconds left the number already reads 0, but the button appears only when the time has run
    // out.
    const float left = VerificationCodeCountdown::time;
    countdownParent.setActive(left > 0);
    restartButton.setActive(left <= 0);
    // Whole seconds, halves away from zero.
    countdownNumber.setText(QString::number(std::lround(left)));
}

void A05_GetVerificationCode::Login()
{
    // One login at a time: a full code field and the button may both ask.
    if (!userData || m_loggingIn)
        return;
    // Set before the request goes out, so that a second call made while the first is waiting
    // returns at the guard.
    m_loggingIn = true;
    LodingImage.setActive(true);
    loginButton.setInteractable(false);
    // What the install data said is replaced: only a channel that is still pending is sent.
    userData->channelUuid = Preferences::Instance().GetString("channelUuid");
    KorvatoWebAPI::Login(userData->phoneNumber, VerificationCode.text(), userData->phoneArea,
                         KorvatoWebAPI::LoginMode::VerificationCode, userData->channelUuid,
                         WhileOpen([this](const JLogin& reply) {
                             // m_loggingIn stays true on success, so the button, though enabled
                             // again, cannot start a second login while the scene changes.
                             EndBusy();
                             userData->token = reply.msg;
                             LoginSuccess();
                             BuriedPointManagement::ifRegister = reply.isFristLogin;
                             dlIsSuccess = true;
                             dlFailReason = "登录成功";
                             LoginResultBMP();
                         }),
                         WhileOpen([this](const ResponseData& failure) {
                             // Here the flag is released, so that the user can correct the code
                             // and try again.
                             EndBusy();
                             m_loggingIn = false;
                             GameEntry::UIStack->ShowToastPop(failure.msg);
                             dlIsSuccess = false;
                             dlFailReason = failure.msg;
                             LoginResultBMP();
                         }));
}

void A05_GetVerificationCode::EndBusy()
{
    LodingImage.setActive(false);
    // The button needs at least four characters: "123" leaves it disabled and "1234" enables it.
    loginButton.setInteractable(VerificationCode.text().size() > 3);
}

void A05_GetVerificationCode::LoginSuccess()
{
    // The version must be filled in before the record is stored, because CheckToken::InitCheck
    // clears a stored record whose version is empty.
    userData->version = QGuiApplication::applicationVersion();
    GameEntry::UserData->SetUserLoginData(*userData);
    if (installSdk) {
        installSdk->ReportRegister();
        // The pending channel is used up by this registration, so later logins send an empty one.
        Preferences::Instance().SetString("channelUuid", "");
    }
    GameEntry::ChangeScene("Main");
}

// Picks the channel from the install data. Without bound data it is channelCode; with a JSON
// object it is the value under "korvatoChannelCode", which is empty if the key is absent; with
// other data, such as a JSON array, it is channelCode again. An answer that comes while the page
// holds no record is dropped.
void A05_GetVerificationCode::getInstallFinish(const InstallData& installData)
{
    if (!userData)
        return;
    if (installData.bindData.isEmpty()) {
        userData->channelUuid = installData.channelCode;
        return;
    }
    const QJsonDocument bound = QJsonDocument::fromJson(installData.bindData.toUtf8());
    // Data that is not a JSON object says nothing of the channel.
    userData->channelUuid =
        bound.isObject() ? bound.object()["korvatoChannelCode"].toString() : installData.channelCode;
}

void A05_GetVerificationCode::LoginResultBMP() const
{
    BuriedPointManagement analytics;
    analytics.phoneNum = phoneNumber.text();
    analytics.dlIfSuccess = dlIsSuccess;
    analytics.dlFailReason = dlFailReason;
    analytics.LoginResult();
}
