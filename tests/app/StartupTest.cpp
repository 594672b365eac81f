/*
 * Follows the app from its start picture through the version check to the consent page, the login
 * or the main scene, against a test backend whose failures the tests control. The fixture replaces
 * the pages of other areas with probes, so that opening them shows only where the start leads.
 * Tests that need a user call SignIn before loading a scene, since the stored login decides the
 * way taken. Version parsing and the sweep of old clips are tested without the backend.
 */
#include "account/login/LoginCtrl.h"
#include "account/login/PopUpdataVer.h"
#include "app/startup/StartScreenProcedure.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Procedure.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/events/SharedEvents.h"
#include "shell/tabs/HomePageBottomView.h"
#include "tests/support/Pages.h"
#include "tests/support/SteppedApp.h"
#include "tests/support/TestBackend.h"

#include <QJsonArray>

using namespace testing;
using namespace UIFormAssetNames;

namespace {

/// The app's own scenes against the stand-in backend. The pages of other areas are probes.
class Startup : public Pages<SteppedApp> {
protected:
    Startup()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        // A new run has none of the probes.
        for (const QString& key :
             {View_UIView_PrivacyPolicy, View_Login, View_HomePage, GetAssetBundleName(View_FitnessHome),
              UIView_G01_HomePage, GetAssetBundleNameMy(UIView_F01_Data)})
            AddPage(key);
    }

    /// Signs in at the stand-in, as the login page would.
    void SignIn()
    {
        bool done = false;
        LoginCtrl::Login("1234", UserLoginData{.phoneNumber = "10000000000", .phoneArea = "86", .version = "1.0.0"},
                         [&done] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        // The record is read back and its version set again, so that it holds 1.0.0 whatever the
        // login itself stored.
        UserLoginData login = *GameEntry::UserData->GetUserLoginData();
        login.version = "1.0.0";
        GameEntry::UserData->SetUserLoginData(login);
    }

    // Gives an empty text while no scene is loaded, so a comparison with a name simply fails.
    QString Scene() const { return SceneManager::Instance().LoadedScenes().value(0); }
    qsizetype Requests(const QString& name) const { return backend.Requests(name).size(); }

    const TestBackend backend;
};

TEST(Versions, AreComparedPartByPart)
{
    // The results are dereferenced unchecked, so both texts must be valid versions.
    const auto older = [](const QString& app, const QString& server) {
        return LoginProcedure::IsOlder(*LoginProcedure::ParseVersion(app), *LoginProcedure::ParseVersion(server));
    };
    EXPECT_TRUE(older("1.2.0", "1.2.1"));
    EXPECT_FALSE(older("1.2.0", "1.2.0"));
    EXPECT_FALSE(older("1.2.0", "1.1.9"));
    EXPECT_TRUE(older("1.2", "1.2.0")) << "a missing part counts as lower";
    // The parts are compared as numbers: 10 is more than 9, although as text "1.10.0" would come
    // before "1.9.9".
    EXPECT_TRUE(older("1.9.9", "1.10.0"));
    // One part is too few and five are too many. Letters, empty parts and signs are refused as
    // well.
    for (const QString text : {"1", "1.2.3.4.5", "1.x", "", "1..2", "-1.2"})
        EXPECT_FALSE(LoginProcedure::ParseVersion(text)) << text.toStdString();
}

class NextStart : public SteppedApp {};

TEST_F(NextStart, SweepsTheReplayClipsThatARunThatWasKilledLeftBehind)
{
    const QString leftover = profile.filePath("cache/replays/clip-left-behind.mp4");
    const QString other = profile.filePath("cache/replays/notes.txt");
    // Both files are written while the app is running, so only the restart can remove them.
    WriteFile(leftover, "killed while recording");
    WriteFile(other, "not a clip");
    Restart();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(other)) << "only the clips go";
}

TEST_F(Startup, TheStartPictureShowsForThreeSecondsAndWithoutItTheAppGoesOnAnyway)
{
    // The pass without the picture comes second, because the path added for it stays in place.
    for (const bool missing : {false, true}) {
        if (missing)
            Assets::Instance().Add(
                {{AssetKind::File, UIView_StartScreen::StartScreenPath + UIView_StartScreen::StartScreenFileName,
                  "/nonexistent.png"}});
        LoadScene(App::StartScene);
        Frames(3);
        auto* const form = qobject_cast<UIView_StartScreen*>(GameEntry::UI->GetUIForm(StartScreen));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->img.image().isNull(), missing);
        // 2.8 seconds stay below the three that the picture is shown; another 0.4 makes 3.2 and
        // must bring the login.
        Advance(2.8f);
        EXPECT_EQ(Scene(), App::StartScene);
        Advance(0.4f);
        EXPECT_EQ(Scene(), "Login");
    }
}

TEST_F(Startup, AFreshInstallAsksForConsentAndThenGoesStraightToTheLogin)
{
    LoadScene("Login");
    Frames();
    EXPECT_EQ(QString(GameEntry::Procedure->CurrentProcedure()->metaObject()->className()), "ProcedureSplash");
    EXPECT_EQ(PopupText("Loading"), "Loading...");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_UIView_PrivacyPolicy); }));
    EXPECT_EQ(Requests("show/list"), 0) << "nobody is signed in, so nothing is probed";

    // Consent alone changes the way: with it stored, the same scene opens the number page.
    Preferences::Instance().SetInt("PrivacyStr", 1);
    LoadScene("Login");
    EXPECT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_Login); }));
}

TEST_F(Startup, ABackendThatIsDownIsAskedOnceASecondUntilItAnswers)
{
    backend.DropConnection("selectVersion");
    LoadScene("Login");
    // At one request a second, this time allows three to five. The upper limit shows that the app
    // does not ask again at once after a failure.
    Advance(3.5f);
    ASSERT_TRUE(StepUntil([&] { return Requests("selectVersion") >= 3; }));
    EXPECT_LE(Requests("selectVersion"), 5);
    EXPECT_EQ(PopupText("Loading"), "Loading...");

    backend.ClearFailures();
    EXPECT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_UIView_PrivacyPolicy); }));
}

TEST_F(Startup, TheLoadingPopupSaysThatTheBackendCannotBeReachedWhileItTriesAgain)
{
    // Before the backend was ever reached there is no dictionary, and the start has words of its own.
    const QString unreached = "Korvato cannot be reached. Trying again…";
    // Empty when the pop-up is absent or its second label is off, so one comparison covers both.
    const auto note = [] {
        UIPopup* const loading = Popup("Loading");
        return loading && loading->label(1)->active() ? loading->label(1)->text() : QString();
    };
    // One backend drops the connection, the other stays silent for eight seconds. The note must
    // appear within the six or so seconds waited below, before the late answer could come.
    const std::pair<const char*, std::function<void()>> downs[] = {
        {"refused", [&] { backend.DropConnection("selectVersion"); }},
        {"silent", [&] { backend.Delay("selectVersion", 8'000, TestBackend::Once); }},
    };
    for (const auto& [down, fail] : downs) {
        SCOPED_TRACE(down);
        fail();
        LoadScene("Login");
        Advance(1);
        EXPECT_TRUE(StepUntil([&] { return note() == unreached; }, std::chrono::seconds(5)));
        EXPECT_EQ(PopupText("Loading"), "Loading...");

        backend.ClearFailures();
        EXPECT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_UIView_PrivacyPolicy); }));
        EXPECT_EQ(note(), "");
        // The next pass needs a run that has never reached the backend, so that the dictionary is
        // missing again. The probes go with the old run, and from then on the consent page is the
        // app's own.
        Restart();
    }
}

TEST_F(Startup, ANewerVersionIsOfferedBeforeTheLogin)
{
    backend.OfferUpdate("9.0.0", true);
    LoadScene("Login");
    ASSERT_TRUE(StepUntil([] { return Popup("NewVer"); }));
    EXPECT_EQ(PopupText("NewVer"), GameEntry::GetLocalText("New version found"));
    EXPECT_FALSE(GetComponent<PopUpdataVer>(Popup("NewVer"))->closeButton.active()) << "it is forced";
    // The offer holds up the start: no page may open behind it.
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_UIView_PrivacyPolicy));
}

TEST_F(Startup, AStoredLoginLeadsStraightInAndAForgottenOneDoesNot)
{
    SignIn();
    LoadScene("Login");
    ASSERT_TRUE(StepUntil([this] { return Scene() == "Main"; }));
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(FirstPage); }));
    EXPECT_TRUE(GameEntry::WebSocket);

    // Without its token the stored login no longer counts, and the start must ask as it does on a
    // fresh install.
    LoginCtrl::ClearUserData();
    LoadScene("Login");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_UIView_PrivacyPolicy); }));
    // Half a second more shows that the app stays here and does not go on to the main scene late.
    Advance(0.5f);
    EXPECT_EQ(Scene(), "Login");
    EXPECT_FALSE(GameEntry::UserData->GetUserLoginData()->HasToken());
}

TEST_F(Startup, TheMainSceneGoesBackToTheLoginWhenTheProfileOrTheConfigurationFails)
{
    for (const QString failing : {"getUserInfoVOByToken", "getSysConfigList"}) {
        // A failure removes the token, so each pass has to sign in again.
        SignIn();
        backend.FailWithStatus(failing, 500, BackendControl::Once);
        LoadScene("Main");
        ASSERT_TRUE(StepUntil([this] { return Scene() == "Login"; })) << failing.toStdString();
        EXPECT_FALSE(GameEntry::UserData->GetUserLoginData()->HasToken());
    }
}

TEST_F(Startup, ARefusedLoginLogsTheUserOutOnceAsked)
{
    SignIn();
    LoadScene("Main");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(FirstPage); }));
    backend.RevokeTokens();
    // FireNow reaches the listeners before it returns, so the pop-up can be checked without
    // stepping a frame.
    GameEntry::Event->FireNow(WebRequestFailEvent::Create(401));
    ASSERT_TRUE(Popup("UIPopup_Logout"));
    EXPECT_EQ(PopupText("UIPopup_Logout"), GameEntry::GetLocalText("logout.Offline"));
    Popup("UIPopup_Logout")->hide();
    Frames(20);
    // The first pop-up has been hidden by now, so its absence shows that the second refusal opened
    // none.
    GameEntry::Event->FireNow(WebRequestFailEvent::Create(403));
    Frames();
    EXPECT_FALSE(Popup("UIPopup_Logout")) << "a listener shows one pop-up";
}

TEST_F(Startup, TheLogoutPopupSaysWhyAndItsButtonLogsOut)
{
    SignIn();
    LoadScene("Main");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(FirstPage); }));
    // A server error is not a refused login. It must show nothing, and must not use up the one
    // pop-up that the 403 needs.
    GameEntry::Event->FireNow(WebRequestFailEvent::Create(500));
    EXPECT_FALSE(Popup("UIPopup_Logout"));
    GameEntry::Event->FireNow(WebRequestFailEvent::Create(403));
    ASSERT_TRUE(Popup("UIPopup_Logout"));
    EXPECT_EQ(PopupText("UIPopup_Logout"), GameEntry::GetLocalText("CancelAccount.CancelAccount"));
    EXPECT_EQ(Popup("UIPopup_Logout")->label(1)->text(), GameEntry::GetLocalText("CancelAccount.confirm"));
    emit Popup("UIPopup_Logout")->button(0)->clicked();
    ASSERT_TRUE(StepUntil([this] { return Scene() == "Login"; }));
    // Logging out stores the text "0" as the token, not an empty one, so a check for an empty
    // token would miss it.
    EXPECT_EQ(GameEntry::UserData->GetUserLoginData()->token, "0");
    EXPECT_TRUE(GameEntry::UserData->GetUserLoginData()->version.isEmpty());
}

TEST_F(Startup, TheBasePageAsksForTheCameraOnceAndItsTabsSwitchTheRoots)
{
    // The permission is withheld and then denied, so the app has to ask and gets a refusal, which
    // it stores as CameraType "0".
    Permission().withheld << Permissions::Camera;
    Permission().answer = PermissionAnswer::Denied;
    SignIn();
    LoadScene("Main");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_HomePage); }));
    ASSERT_TRUE(StepUntil([] { return Preferences::Instance().HasKey("CameraType"); }));
    EXPECT_EQ(Preferences::Instance().GetString("CameraType"), "0");
    EXPECT_THAT(Permission().requests, ElementsAre(Permissions::Camera));

    auto* const base = qobject_cast<HomePageBottomView*>(GameEntry::UI->GetUIForm(FirstPage));
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    // Both flags of the flow from outside are set, so that the change of tab can be seen to clear
    // them.
    sdk->Source = sdk->istrue = true;
    base->HomeToggle.setIsOn(false); // As the exclusive group does.
    base->FitnessToggle.setIsOn(true);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_HomePage));
    EXPECT_TRUE(GameEntry::UI->GetUIForm(GetAssetBundleName(View_FitnessHome)));
    EXPECT_FALSE(sdk->Source || sdk->istrue);
    Frames();
    EXPECT_FALSE(base->FitnessToggle.interactable()) << "the chosen tab cannot be chosen again";

    base->FitnessToggle.setIsOn(false);
    // The flag is set again because the change to the fitness tab cleared it; going home must
    // leave it alone.
    sdk->Source = true;
    base->HomeToggle.setIsOn(true);
    EXPECT_TRUE(sdk->Source) << "only the other tabs leave a flow from outside";
    EXPECT_TRUE(GameEntry::UI->GetUIForm(View_HomePage));
    Click("Back");
    EXPECT_TRUE(GameEntry::UI->GetUIForm(FirstPage)) << "back never closes the base page";

    LoadScene("Main");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_HomePage); }));
    // These frames give a second request time to appear before the count is checked.
    Frames(10);
    EXPECT_EQ(Permission().requests.size(), 1) << "a refusal is asked only once";
}

TEST_F(Startup, ACourseIsSharedByTheAddressOfItsPageInTheUsersLanguage)
{
    SignIn();
    LoadScene("Main");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(FirstPage); }));
    const QString page = GameEntry::UserData->GetH5_CourseDetailsShareURL();
    ASSERT_TRUE(page.endsWith(".html"));
    const QString language = GameEntry::UserData->GetLocalAbbData();
    // The language goes in front of the ending, whose five characters are cut off and added again.
    // With the language en, a page ending in detail.html would become
    // detail_en.html?courseUuid=c-1.
    EXPECT_EQ(GameEntry::CourseShareUrl("c-1"), page.chopped(5) + "_" + language + ".html?courseUuid=c-1");
}

} // namespace
