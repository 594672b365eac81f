/*
 * Carries the user from the start picture to the first page. The start scene opens a form that
 * shows the picture and then changes to the login scene. In the main scene, InitUserDataProcedure
 * loads the user's data, ConnectWebSocketProcedure starts the connection and ShowUIProcedure opens
 * the page, each handing over through ChangeState.
 */
#include "StartScreenProcedure.h"

#include "account/tools/Tool.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/push/WebSocketMessageComponent.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

void StartScreenProcedure::OnEnter()
{
    GameEntry::BuiltinData->InitBuildInfo();
    GameEntry::Resource->InitResources([] {
        Log::Debug("InitResources");
        GameEntry::UI->OpenUIForm(UIFormAssetNames::StartScreen);
    });
}

void UIView_StartScreen::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    Log::Debug("LodStartScreen");
    Log::Info("LoadingImage");
    // Started before the load, so that the handle is already set when the callback stops it,
    // however soon the answer comes.
    m_fallback = StartCoroutine(GoOnWithoutPicture());
    Brennolt::Tool::LoadAssest(StartScreenPath + StartScreenFileName,
                               WhileAlive([this](const QString&, const QVariant& texture, float) {
                                   Log::Info("LoadAssest");
                                   spr = Brennolt::Tool::Texture2DToSprite(texture);
                                   // Without this both routines would change the scene. A picture
                                   // that arrives after 2 seconds is shown for its full 3, so the
                                   // login comes at 5 seconds; with no picture it comes at 3.
                                   m_fallback.Stop();
                                   StartCoroutine(ShowImage(ShowImageTime));
                               }));
}

Routine UIView_StartScreen::ShowImage(float showTime)
{
    img.setImage(spr);
    img.setColor(Qt::white);
    co_await Seconds(showTime);
    GameEntry::ChangeScene("Login");
}

Routine UIView_StartScreen::GoOnWithoutPicture()
{
    co_await Seconds(ShowImageTime);
    Log::Warning("The start picture did not load");
    GameEntry::ChangeScene("Login");
}

void ProcedureLaunch::OnEnter()
{
    GameEntry::BuiltinData->InitBuildInfo();
}

void ProcedureLaunch::OnUpdate(float, float)
{
    Log::Error("运行一帧即切换到 Splash 展示流程");
}

void InitUserDataProcedure::OnEnter()
{
    // Empty means no answer yet, true or false how the request ended. Cleared before the requests
    // go out, so that results of an earlier entry cannot move OnUpdate on.
    sysData = userData = std::nullopt;
    GameEntry::UserData->InitUserData(
        [this] {
            // The profile counts as loaded even when its uuid is empty; that case is only logged.
            userData = true;
            const UserInfoDTO profile = GameEntry::UserData->GetUserInfo().userInfo;
            if (profile.uuid.isEmpty())
                Log::Warning("用戶信息為Null");
            else
                UserInfoOnceBMP(profile.createdTime);
        },
        [this] { userData = false; });
    GameEntry::UserData->InitSysConfigta([this] { sysData = true; }, [this] { sysData = false; });
}

void InitUserDataProcedure::OnUpdate(float, float)
{
    // This tests whether an answer has come, and the dereferenced values below tell how it ended.
    // If the configuration fails while the profile is still loading, the procedure waits for the
    // profile before it goes to the login.
    if (!sysData || !userData)
        return;
    if (*sysData && *userData)
        ChangeState<ConnectWebSocketProcedure>();
    else
        Brennolt::Tool::JumpToLoginPage(true);
}

void InitUserDataProcedure::UserInfoOnceBMP(const QString& createdTime)
{
    // Only a login that registered a new account reports these times; ifRegister is shared with
    // the login event.
    if (!BuriedPointManagement::ifRegister)
        return;
    const UserInfoDTO profile = GameEntry::UserData->GetUserInfo().userInfo;
    Preferences::Instance().SetString("createdTime" + profile.userID, createdTime);
    Preferences::Instance().SetString("fristLoginTime", profile.fristLoginTime);
    // The "T" between date and time becomes a space. replace() changes its text in place, hence
    // the copy. Both fields must be filled before UserInfoOnce, which reads them.
    UserInfoBPM::signupTime = QString(createdTime).replace('T', ' ');
    UserInfoBPM::firstLoginTime = QString(profile.fristLoginTime).replace('T', ' ');
    UserInfoBPM::UserInfoOnce();
}

void ConnectWebSocketProcedure::OnEnter()
{
    GameEntry::WebSocket->Connect();
    // Moves on as soon as Connect returns, without looking at how the connection turned out.
    ChangeState<ShowUIProcedure>();
}

void ShowUIProcedure::OnEnter()
{
    GameEntry::Resource->InitResources([] { GameEntry::UI->OpenUIForm(UIFormAssetNames::FirstPage); });
    Log::Info("GuideNumber: " + GameEntry::UserData->GetUserInfo().userInfo.guide);
    // Reads the user data that InitUserDataProcedure loaded, so this procedure has to come after
    // it. A guide value of "1" brings up the beginner's pop-up.
    if (GameEntry::UserData->GetGuide() == "1")
        UIPopup::ShowPopup("Beginners");
}
