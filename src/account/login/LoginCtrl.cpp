/*
 * Takes the app from its start to the login page or the main scene, and back to login when the
 * session ends. LoginProcedure runs a chain of callbacks: reach the server, load resources, load
 * the system configuration, compare versions, then open a page or offer the update. CheckToken
 * skips the login for a stored user whose token is still accepted. LogoutListen watches for failed
 * requests that end the session and leads to LoginCtrl::LogOut. NetworkAnomaliesForm returns the
 * user to the place noted in MiscUtils once the network is back.
 */
#include "LoginCtrl.h"

#include "account/login/PopUpdataVer.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/BuriedPoint.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/CatalogueRecords.h"
#include "backend/records/SystemRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/devices/SystemServices.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/MiscUtils.h"
#include "shell/events/SharedEvents.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "shell/pools/GlobalCoroutine.h"

#include <QCoreApplication>

// The quit report and the logout request are made first, while the user's record is still stored.
// ClearUserData then overwrites it.
void LoginCtrl::LogOut()
{
    BuriedPoint::QuitOrLogout(BuriedPoint::Quit::Logout);
    KorvatoWebAPI::LoginOut();
    ClearUserData();
    GameEntry::ChangeScene("Login");
}

void LoginCtrl::LoginSuccess()
{
    GameEntry::ChangeScene("Main");
}

// Overwrites the record with placeholders rather than removing it. Its empty version marks it for
// CheckToken::InitCheck, which clears such a record.
void LoginCtrl::ClearUserData()
{
    GameEntry::UserData->SetUserLoginData(
        {.token = "0", .phoneNumber = "0", .phoneArea = "0", .version = {}, .channelUuid = {}, .JumpLogin = false});
}

// On success messge gets "OK" before success runs; on failure the user sees a toast, messge gets
// the server's text and success is not called. Either callback may be empty. They are not tied to
// an owner here, so the caller must make sure that what they capture is still there when the
// answer comes.
void LoginCtrl::SendVerificationCode(const UserLoginData& data, std::function<void()> success,
                                     std::function<void(const QString&)> messge)
{
    KorvatoWebAPI::SendVerificationCodeW(
        0, data.phoneArea, data.phoneNumber,
        [success, messge](const ::SendVerificationCode&) {
            if (messge)
                messge("OK");
            if (success)
                success();
        },
        [messge](const ResponseData& failure) {
            GameEntry::UIStack->ShowToastPop(failure.msg);
            if (messge)
                messge(failure.msg);
        });
}

void LoginCtrl::Login(const QString& verificationCode, std::optional<UserLoginData> userData,
                      std::function<void()> success, std::function<void(const QString&)>)
{
    if (!userData)
        return;
    KorvatoWebAPI::Login(
        userData->phoneNumber, verificationCode, userData->phoneArea, KorvatoWebAPI::LoginMode::VerificationCode,
        userData->channelUuid,
        [record = *userData, success](const JLogin& reply) mutable {
            record.token = reply.msg;
            GameEntry::UserData->SetUserLoginData(record);
            if (success)
                success();
        },
        [](const ResponseData& failure) { GameEntry::UIStack->ShowToastPop(failure.msg); });
}

// Accepts two to four whole numbers between dots, with spaces around the text allowed. "1.2.3"
// reads as 1, 2, 3, while "1", "1..2", "1.+2", "1.-2" and "1.2.3.4.5" give nullopt.
std::optional<QVersionNumber> LoginProcedure::ParseVersion(const QString& text)
{
    const QStringList parts = text.trimmed().split('.');
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    QList<int> numbers;
    for (const QString& part : parts) {
        bool whole = false;
        const int number = part.toInt(&whole);
        if (!whole || number < 0 || part.startsWith('+'))
            return std::nullopt;
        numbers << number;
    }
    return QVersionNumber(numbers);
}

// Compares number by number from the left, so 1.9 is older than 1.10, where a comparison of the
// texts would say the opposite. Equal versions are not older.
bool LoginProcedure::IsOlder(const QVersionNumber& app, const QVersionNumber& server)
{
    // A missing part counts as lower than a present one, so 1.2 is older than 1.2.0.
    for (qsizetype i = 0; i < std::max(app.segmentCount(), server.segmentCount()); ++i) {
        if (i >= app.segmentCount())
            return true;
        if (i >= server.segmentCount())
            return false;
        if (app.segmentAt(i) != server.segmentAt(i))
            return app.segmentAt(i) < server.segmentAt(i);
    }
    return false;
}

void LoginProcedure::OnEnter()
{
    GameEntry::BuiltinData->InitBuildInfo();
    reached = false;
    CheckNetwork();
    // Runs beside the probe and adds the note if no answer has come by then. It is started once
    // per entry, not for each retry.
    StartRoutine(this, NoteIfUnanswered());
}

void LoginProcedure::OnUpdate(float, float)
{
    // The state changes without waiting for the checks; the chain begun in OnEnter goes on through
    // its callbacks.
    ChangeState<ProcedureSplash>();
}

void LoginProcedure::CheckNetwork()
{
    GameEntry::UIStack->ShowLoadingPop("Loading...");
    // This first request only tests whether the server answers, and its content is ignored.
    // CheckVersion asks again when the version is needed.
    KorvatoWebAPI::SelectVersion(OwnedBy(this,
                                         [this](const ::CheckVersion&) {
                                             reached = true;
                                             // Removes the note that an earlier failure or a slow
                                             // answer may have left on the loading popup.
                                             GameEntry::UIStack->SetLoadingNote({});
                                             GlobalCoroutine::Instance()->StartCoroutine(UpdateUserInfo(this));
                                         }),
                                 OwnedBy(this, [this](const ResponseData&) {
                                     ShowUnreached();
                                     StartRoutine(this, RetryLater(&LoginProcedure::CheckNetwork));
                                 }));
}

void LoginProcedure::ShowUnreached()
{
    GameEntry::UIStack->SetLoadingNote(GameEntry::GetLocalText("Korvato cannot be reached"));
}

Routine LoginProcedure::NoteIfUnanswered()
{
    // A server that takes the connection but does not answer keeps the probe waiting until its time-out.
    co_await RealSeconds(UnreachedSeconds);
    if (!reached)
        ShowUnreached();
}

// Takes the step as a member pointer, so the probe, the configuration and the version check share
// one pause and each repeats only itself, not the steps before it.
Routine LoginProcedure::RetryLater(void (LoginProcedure::*step)())
{
    // A refused connection answers at once: without a pause the probe would spin.
    co_await RealSeconds(RetrySeconds);
    (this->*step)();
}

Routine LoginProcedure::UpdateUserInfo(QPointer<LoginProcedure> self)
{
    co_await NextFrame();
    co_await NextFrame();
    // The routine runs on GlobalCoroutine, not on the procedure, so the procedure may be gone
    // after the two frames. That is why it is held by a QPointer and tested here.
    if (self)
        GameEntry::Resource->InitResources(OwnedBy(self, [self] { self->InitSysConfig(); }));
}

void LoginProcedure::InitSysConfig()
{
    // The version check starts only after the configuration has loaded. A failure shows a toast
    // and repeats this step after the pause, without loading the resources again.
    GameEntry::UserData->InitSysConfigta(OwnedBy(this, [this] { CheckVersion(); }), OwnedBy(this, [this] {
                                             GameEntry::UIStack->ShowToastPopWidthLocalText(
                                                 "Korvato cannot be reached");
                                             StartRoutine(this, RetryLater(&LoginProcedure::InitSysConfig));
                                         }));
}

void LoginProcedure::CheckVersion()
{
    KorvatoWebAPI::SelectVersion(OwnedBy(this,
                                         [this](const ::CheckVersion& reply) {
                                             const CheckVersionData& data = reply.data;
                                             Log::Info("ServerVersion: " + data.versionNo);
                                             Log::Info("androidUrl: " + data.androidUrl);
                                             Log::Info("iosUrl: " + data.iosUrl);
                                             const std::optional<QVersionNumber> app =
                                                 ParseVersion(QCoreApplication::applicationVersion());
                                             const std::optional<QVersionNumber> server = ParseVersion(data.versionNo);
                                             bool typed = false;
                                             // An update type that is not a number counts as 1.
                                             // With app 1.2.0, server 1.3.0 and type "2" the
                                             // update is offered with 2; with type "x" it is
                                             // offered with 1. If both versions are 1.3.0, the
                                             // type is not used and Login opens a page.
                                             const int updateType = data.updateType.toInt(&typed);
                                             // A version that does not read as one offers no update: the user is let
                                             // in.
                                             if (app && server && IsOlder(*app, *server))
                                                 UpdataVer(data.versionDescription, typed ? updateType : 1);
                                             else
                                                 Login();
                                         }),
                                 OwnedBy(this, [this](const ResponseData& failure) {
                                     GameEntry::UIStack->ShowToastPop(failure.msg);
                                     StartRoutine(this, RetryLater(&LoginProcedure::CheckVersion));
                                 }));
}

void LoginProcedure::UpdataVer(const QString& msg, int upDataType)
{
    PopUpdataVer::Show(msg, upDataType);
}

void LoginProcedure::Login()
{
    using namespace UIFormAssetNames;
    // Only the presence of the key counts, not its value. A04_Login::OnInit writes it, so once the
    // login page has been reached, later starts skip the privacy page.
    GameEntry::UI->OpenUIForm(Preferences::Instance().HasKey("PrivacyStr") ? View_Login : View_UIView_PrivacyPolicy);
}

Routine CheckToken::CheckAfterAFrame()
{
    co_await NextFrame();
    InitCheck();
}

void CheckToken::InitCheck()
{
    UserDataConfigComponent& userData = *GameEntry::UserData.get();
    const std::optional<UserLoginData> login = userData.GetUserLoginData();
    // With no stored record there is no token to test, and the user stays where they are.
    if (!login)
        return;
    if (login->version.isEmpty())
        userData.ClearUserLoginData();
    // Only a valid token changes the scene; any other result leaves the login scene as it is.
    CheckTokenBoolean([](bool valid) {
        if (valid)
            LoginCtrl::LoginSuccess();
    });
}

void CheckToken::CheckTokenBoolean(std::function<void(bool)> valid)
{
    // The home page list serves as the test: code 0 in its reply means that the token was
    // accepted.
    KorvatoWebAPI::ShowHomePageList([valid](const JHomePageList& reply) { valid(reply.code == 0); });
}

Routine LogoutListen::ListenAfterAFrame()
{
    co_await NextFrame();
    GameEntry::Event->Subscribe(this, &LogoutListen::OnWebRequestFail);
}

void LogoutListen::OnWebRequestFail(const WebRequestFailEvent& event)
{
    QString title, confirm;
    // 403 shows the texts for a cancelled account and 401 those for a session that went offline.
    // Other failures return with the subscription still in place, so the listener keeps waiting.
    if (event.ResopnCode == 403) {
        title = "CancelAccount.CancelAccount";
        confirm = "CancelAccount.confirm";
    } else if (event.ResopnCode == 401) {
        title = "logout.Offline";
        confirm = "logout.confirm";
    } else {
        return;
    }
    // Several requests can fail together when a session ends. Unsubscribing before the popup is
    // shown keeps the later failures from raising it again.
    GameEntry::Event->Unsubscribe<WebRequestFailEvent>(this);
    UIPopup* const popup = UIPopup::GetPopup("UIPopup_Logout");
    if (!popup)
        return;
    popup->SetLabelsTexts({GameEntry::GetLocalText(title), GameEntry::GetLocalText(confirm)});
    // The popup's button runs the full logout, which also returns to the login scene.
    popup->SetButtonsCallbacks({&LoginCtrl::LogOut});
    popup->Show();
}

void MainLoading::Start()
{
    GameEntry::UIStack->ShowLoadingPop("Loading...");
}

void NetworkAnomaliesForm::Start()
{
    UIViewForm::Start();
    // Removes every handler on the button's clicked signal, so that one press runs
    // NetworkAnomaliesEvent once. It has to come before OnClick, or it would remove the new
    // handler too.
    QObject::disconnect(&AnomaliesBtn, &ButtonState::clicked, nullptr, nullptr);
    AnomaliesBtn.OnClick(this, [this] { NetworkAnomaliesEvent(); });
}

void NetworkAnomaliesForm::OnEnable()
{
    UIViewForm::OnEnable();
    // Moves the page behind its siblings in order, which draws it over them, and then removes the
    // loading popup that could still cover it.
    SetAsLastSibling(item());
    GameEntry::UIStack->HideLoadingPop();
}

void NetworkAnomaliesForm::NetworkAnomaliesEvent()
{
    using namespace UIFormAssetNames;
    // While there is still no network the page stays open, so the user can press again.
    if (!MiscUtils::PingIsHaveNet())
        return GameEntry::UIStack->ShowToastPopWidthLocalText("网络错误!");
    QString page;
    // The target is read from MiscUtils, so type, and for a lesson msg and uiForm too, must be set
    // before the button is pressed. NONE opens nothing and just closes this page, while a value
    // without a case leaves it open.
    switch (MiscUtils::type) {
    case NetworType::NONE: break;
    case NetworType::HomeToggle: page = View_HomePage; break;
    case NetworType::FitnessToggle: page = GetAssetBundleName(View_FitnessHome); break;
    case NetworType::GameToggle: page = UIView_G01_HomePage; break;
    case NetworType::MyToggle: page = GetAssetBundleNameMy(UIView_F01_Data); break;
    case NetworType::Lesson:
        // A lesson is opened by its own callback, so page stays empty and OpenUIForm is skipped
        // below.
        if (OpenLesson)
            OpenLesson(MiscUtils::msg, MiscUtils::uiForm);
        break;
    case NetworType::GroupList: page = UIView_E05_1_MyGroup; break;
    default: return;
    }
    if (!page.isEmpty())
        GameEntry::UI->OpenUIForm(page);
    GameEntry::UI->CloseUIForm(this);
}
