/*
 * Walks the login from the consent page through the number and code pages to the main scene,
 * against a test backend. Tests press buttons and type as a user would, then compare the requests
 * the backend received with the stored login and the preferences. Replies arrive while frames are
 * stepped, so checks that depend on them wait with StepUntil. The install data comes from a fake
 * whose static fields the fixture resets for each test.
 */
#include "account/login/A04_Login.h"
#include "account/login/A05_GetVerificationCode.h"
#include "account/login/PermissionAgree.h"
#include "account/login/PopUpdataVer.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/web/H5UIView.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedApp.h"
#include "tests/support/TestBackend.h"

#include <QGuiApplication>

using namespace UIFormAssetNames;
using testing::ElementsAre;

namespace {

/// Answers with what the test sets, and counts the reports.
class FakeInstall final : public InstallAttribution {
public:
    // Static because Devices::Install is given only the type, so tests have no object through
    // which to set the answer.
    static inline InstallData data;
    static inline int registrations = 0;

    void Init() override {}
    // The answer is given before the call returns, and the number passed in is ignored.
    void GetInstall(int, std::function<void(const InstallData&)> answer) override { answer(data); }
    void ReportRegister() override { ++registrations; }
};

class Login : public SteppedApp {
protected:
    Login()
    {
        // The settings are changed before the restart, so that the app that comes up runs with the
        // test's address and guest code.
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        settings.GuestLoginCode = "1234";
        // Static fields outlast a test, so they are cleared here.
        FakeInstall::data = {};
        FakeInstall::registrations = 0;
        Restart();
        Devices::Install<InstallAttribution, FakeInstall>();
        // A bare root stands in for the main scene, so a test can arrive there without starting
        // the real scene's pages.
        AddLayout(AssetKind::Scene, "Main", "FrameworkRoot {}");
        LoadScene("Login");
    }

    // Gives null when the key has no form and when the form is of another type, since dynamic_cast
    // passes a null through.
    template <typename Form>
    static Form* Page(const QString& key)
    {
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }
    static A04_Login* NumberPage() { return Page<A04_Login>(View_Login); }
    static A05_GetVerificationCode* CodePage() { return Page<A05_GetVerificationCode>(View_GetVerificationCode); }
    // A form can stay loaded while hidden, so its presence alone is not enough.
    static bool Showing(const QString& key)
    {
        const UIFormLogic* const form = GameEntry::UI->GetUIForm(key);
        return form && form->Visible();
    }

    /// A touch of the button, which must be showing and enabled.
    static void Press(ButtonState& button)
    {
        // A failed ASSERT leaves only this helper: the click is not sent, but the calling test
        // goes on.
        ASSERT_TRUE(button.active() && button.interactable()) << qPrintable(button.objectName());
        emit button.clicked();
    }

    A04_Login* OpenNumberPage()
    {
        GameEntry::UI->OpenUIForm(View_Login);
        Frames();
        return NumberPage();
    }

    /// The number page, with the number typed and the terms agreed to.
    A04_Login* ReadyNumberPage(const QString& number = "10000000000")
    {
        A04_Login* const page = OpenNumberPage();
        page->phoneNumber.edit(number);
        page->toggle.setIsOn(true);
        return page;
    }

    /// The last request of that name, once one has arrived.
    QJsonObject LastRequest(const QString& name)
    {
        QJsonArray requests;
        // The lambda stores what it finds, so the last poll's result is used below. On a timeout
        // the check fails and the caller gets an empty object.
        EXPECT_TRUE(StepUntil([&] { return !(requests = backend.Requests(name)).isEmpty(); })) << name.toStdString();
        return requests.isEmpty() ? QJsonObject() : requests.last().toObject();
    }

    // Turns the form fields into "name=value" texts and keeps their order, so tests can pick a
    // field by position.
    static QStringList Fields(const QJsonObject& request)
    {
        QStringList fields;
        for (const QJsonValue field : request["fields"].toArray())
            fields << field["name"].toString() + '=' + field["value"].toString();
        return fields;
    }

    bool LoggedIn()
    {
        // The comparison is with the whole list: Main must be the only scene loaded, so the login
        // scene has to be gone as well.
        return StepUntil([] { return SceneManager::Instance().LoadedScenes() == QStringList{"Main"}; });
    }

    // Members are built before the constructor's body runs, so the address exists when the body
    // writes it into the settings.
    const TestBackend backend;
};

TEST_F(Login, AgreeingToTheTermsRecordsTheConsentAndOpensTheNumberPage)
{
    GameEntry::UI->OpenUIForm(View_UIView_PrivacyPolicy);
    auto* const consent = Page<PermissionAgree>(View_UIView_PrivacyPolicy);
    ASSERT_TRUE(consent);
    EXPECT_EQ(consent->mContentTxt.text(), GameEntry::GetLocalText("PermissionAgree"));
    EXPECT_FALSE(MiscUtils::isOpenEvent);
    EXPECT_FALSE(Preferences::Instance().HasKey("PrivacyStr"));

    // Back neither closes it nor goes anywhere.
    PressBack();
    EXPECT_TRUE(Showing(View_UIView_PrivacyPolicy));

    Press(consent->mAgreeBtn);
    EXPECT_EQ(Preferences::Instance().GetInt("PrivacyStr"), 1);
    EXPECT_EQ(Preferences::Instance().GetInt("InstallSdkStr"), 1);
    EXPECT_TRUE(Showing(View_Login));
    EXPECT_FALSE(Showing(View_UIView_PrivacyPolicy));
    // Agreeing hides the consent page without dropping it: the stack still holds it on top while
    // the number page shows.
    EXPECT_EQ(GameEntry::UIStack->Peek(), consent);
}

TEST_F(Login, RefusingTheTermsQuitsAndRecordsNothing)
{
    GameEntry::UI->OpenUIForm(View_UIView_PrivacyPolicy);
    Press(Page<PermissionAgree>(View_UIView_PrivacyPolicy)->mNoagreeBtn);
    EXPECT_TRUE(Engine::Instance().IsQuitting());
    // Agreeing would write both keys, so the absence of both shows that refusing stores nothing at
    // all.
    EXPECT_FALSE(Preferences::Instance().HasKey("PrivacyStr"));
    EXPECT_FALSE(Preferences::Instance().HasKey("InstallSdkStr"));
}

TEST_F(Login, TheAgreementLinksOpenTheEntriesOnceTheyHaveArrived)
{
    GameEntry::UI->OpenUIForm(View_UIView_PrivacyPolicy);
    auto* const consent = Page<PermissionAgree>(View_UIView_PrivacyPolicy);
    const QString h5 = GetAssetBundleName(H5);
    Press(consent->mPrivacyBtn);
    EXPECT_FALSE(GameEntry::UI->HasUIForm(h5)) << "the entries have not arrived";

    // The privacy link uses the entry at index 1, so two entries must be there before it can open
    // a page.
    ASSERT_TRUE(StepUntil([&] { return consent->faqInfoList.data.size() >= 2; }));
    Press(consent->mPrivacyBtn);
    const auto* const web = Page<H5UIView>(h5);
    ASSERT_TRUE(web && web->Visible());
    EXPECT_EQ(web->Title.text(), consent->faqInfoList.data[1].typeName);
    EXPECT_TRUE(MiscUtils::isOpenEvent);

    // Back closes the web page; a second later it no longer closes pages.
    Click("Back");
    EXPECT_TRUE(Showing(View_UIView_PrivacyPolicy));
    EXPECT_FALSE(GameEntry::UI->HasUIForm(h5));
    // Back clears the flag only after a delay, so it is still set right after the web page has
    // closed.
    EXPECT_TRUE(MiscUtils::isOpenEvent);
    Advance(1.1f);
    EXPECT_FALSE(MiscUtils::isOpenEvent);
}

TEST_F(Login, TheNumberPageRecordsConsentAndOffersOnlyItsOneArea)
{
    A04_Login* const page = OpenNumberPage();
    // Opening this page is enough to store both consents; nothing has been pressed yet.
    EXPECT_EQ(Preferences::Instance().GetInt("PrivacyStr"), 1);
    EXPECT_EQ(Preferences::Instance().GetInt("InstallSdkStr"), 1);
    EXPECT_THAT(page->phoneArea.options(), ElementsAre("86"));
    EXPECT_FALSE(page->phoneAreaImage.interactable());
    EXPECT_TRUE(MiscUtils::isOpenEvent);
    EXPECT_EQ(page->phoneNumber.characterLimit(), 11);
    EXPECT_EQ(page->phoneNumberText.text(),
              GameEntry::GetLocalText("Input") + "11" + GameEntry::GetLocalText("Bit Door Number"));

    // The letter and the dash are dropped before the limit applies: 123456789012345 remains and is
    // cut to its first eleven digits.
    page->phoneNumber.edit("1a2-3456789012345");
    EXPECT_EQ(page->phoneNumber.text(), "12345678901");
}

TEST_F(Login, TheNextButtonWaitsForTheAgreementAndAWholeNumber)
{
    A04_Login* const page = OpenNumberPage();
    struct Case {
        bool agreed;
        QString number;
        bool enabled;
    };
    // The rows run in order on one page. Ten digits are too few and eleven are enough. The last
    // row withdraws the agreement while the number is whole, so a button that was enabled must be
    // disabled again.
    const Case cases[] = {{false, "", false},
                          {false, "10000000000", false},
                          {true, "1000000000", false},
                          {true, "10000000000", true},
                          {false, "10000000000", false}};
    for (const auto& [agreed, number, enabled] : cases) {
        page->toggle.setIsOn(agreed);
        page->phoneNumber.setText(number);
        Frames();
        EXPECT_EQ(page->nextPage.interactable(), enabled) << agreed << ' ' << qPrintable(number);
        // The tip button is there exactly while the next button is disabled, to take the touch in
        // its place.
        EXPECT_EQ(page->triggerTipBtn.active(), !enabled);
    }

    // A touch of the disabled button explains; agreeing takes the tip away.
    EXPECT_FALSE(page->tip.active());
    // The last row left the number whole and the terms not agreed to, so the agreement alone
    // decides what follows.
    Press(page->triggerTipBtn);
    EXPECT_TRUE(page->tip.active());
    page->toggle.setIsOn(true);
    Frames();
    EXPECT_FALSE(page->tip.active());
}

TEST_F(Login, ABackPressSoonAfterTheNumberPageReappearsDoesNotCountTowardsQuitting)
{
    A04_Login* const page = ReadyNumberPage();
    Press(page->nextPage);
    EXPECT_FALSE(MiscUtils::IsOpenBack);
    Click("Back");
    ASSERT_TRUE(Showing(View_Login));
    // Half a second is still within the time after the return in which a press does not count.
    Advance(0.5f);
    PressBack();
    EXPECT_EQ(GameEntry::UIStack->index, UIStack::NoExitWarning);

    // The press that did not count makes the next ones count: the first warns, the second quits.
    PressBack();
    EXPECT_EQ(GameEntry::UIStack->index, UIStack::ExitWarningShowing);
    EXPECT_FALSE(Engine::Instance().IsQuitting());
    PressBack();
    EXPECT_TRUE(Engine::Instance().IsQuitting());
}

TEST_F(Login, AFullCodeLogsInWithTheTypedNumberAndStoresTheLogin)
{
    // The install channel differs from the stored preference, so the request shows which of the
    // two the login sends: the preference, PENDING.
    FakeInstall::data = {"INSTALLED", ""};
    Preferences::Instance().SetString("channelUuid", "PENDING");
    Press(ReadyNumberPage()->nextPage);
    A05_GetVerificationCode* const page = CodePage();
    ASSERT_TRUE(page && page->Visible());
    // The page shows the number with a space in front, while the request carries it without one.
    EXPECT_EQ(page->phoneNumber.text(), " 10000000000");
    EXPECT_THAT(Fields(LastRequest("sendVerificationCode")),
                ElementsAre("type=0", "userMobileCode=86", "userMobile=10000000000"));
    EXPECT_FALSE(page->loginButton.interactable());

    // Three digits must neither enable the button nor send anything.
    page->VerificationCode.edit("123");
    EXPECT_FALSE(page->loginButton.interactable());
    EXPECT_TRUE(backend.Requests("vexo/login").isEmpty());
    // The fifth digit is cut off, and the fourth completes the code, which starts the login
    // without a press. The button stays disabled while it runs.
    page->VerificationCode.edit("12345");
    EXPECT_EQ(page->VerificationCode.text(), "1234");
    EXPECT_TRUE(page->LodingImage.active());
    EXPECT_FALSE(page->loginButton.interactable());

    ASSERT_TRUE(LoggedIn());
    EXPECT_THAT(Fields(LastRequest("vexo/login")),
                ElementsAre("mobileCode=86", "mobile=10000000000", "messageCode=1234", "loginEquipment=Android",
                            "channelUuid=PENDING"));
    EXPECT_EQ(backend.Requests("vexo/login").size(), 1);
    const std::optional<UserLoginData> stored = GameEntry::UserData->GetUserLoginData();
    ASSERT_TRUE(stored);
    // Asking for the profile with the stored token proves that the backend knows it; code 0 means
    // that it was accepted.
    const BackendControl::Reply profile =
        backend.Send("GET", "/vexo-api/sysConfig/getUserInfoVOByToken", {}, {{"token", stored->token.toUtf8()}});
    EXPECT_EQ(profile.Json()["code"], 0) << "the token is the reply's msg";
    EXPECT_EQ(stored->phoneArea, "86");
    EXPECT_EQ(stored->phoneNumber, "10000000000");
    EXPECT_EQ(stored->version, QGuiApplication::applicationVersion());
    EXPECT_EQ(stored->channelUuid, "PENDING");
    EXPECT_FALSE(stored->JumpLogin);
    EXPECT_EQ(FakeInstall::registrations, 1);
    // The preference is emptied, not removed. A missing key would give the default, "absent".
    EXPECT_EQ(Preferences::Instance().GetString("channelUuid", "absent"), "");
}

TEST_F(Login, AGuestLogsInAtOnceWithTheGuestCodeOnce)
{
    // The guest button leads all the way to the main scene with no number typed and no terms
    // agreed to on this page.
    Press(OpenNumberPage()->jumpLogin);
    ASSERT_TRUE(LoggedIn());
    const QJsonArray logins = backend.Requests("vexo/login");
    ASSERT_EQ(logins.size(), 1);
    const QStringList fields = Fields(logins[0].toObject());
    // The fields arrive in the order area, number, code, so position 1 holds the number. The area
    // 000 marks a guest.
    EXPECT_EQ(fields.value(0), "mobileCode=000");
    EXPECT_EQ(fields.value(2), "messageCode=1234");
    // Takes what follows the first equals sign. The number must have six digits, from 100000 up to
    // but not including 999999.
    const int number = fields.value(1).section('=', 1).toInt();
    EXPECT_GE(number, 100000);
    EXPECT_LT(number, 999999);
    const std::optional<UserLoginData> stored = GameEntry::UserData->GetUserLoginData();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->JumpLogin);
    EXPECT_EQ(stored->phoneArea, "000");
    EXPECT_EQ(stored->phoneNumber, QString::number(number));
}

TEST_F(Login, AFailedGuestAttemptLeavesNoGuestFlagForTheNextNumber)
{
    // The failure applies to one request only, so a later login could get through.
    backend.FailWithCode("vexo/login", 500, BackendControl::Once);
    A04_Login* const page = ReadyNumberPage();
    Press(page->jumpLogin);
    A05_GetVerificationCode* const code = CodePage();
    // The button and the loading image return to their idle state only when the failed login is
    // over, so the checks wait for that.
    ASSERT_TRUE(StepUntil([&] { return !code->IsLoggingIn(); }));
    EXPECT_TRUE(Showing(View_GetVerificationCode));
    EXPECT_TRUE(code->loginButton.interactable());
    EXPECT_FALSE(code->LodingImage.active());

    Click("Back");
    Press(page->nextPage);
    A05_GetVerificationCode* const again = CodePage();
    ASSERT_TRUE(again && again->Visible());
    // The failed attempt had set the guest flag and the area 000. Kept, they would send the typed
    // number as a guest's.
    EXPECT_FALSE(again->userData->JumpLogin);
    EXPECT_EQ(again->userData->phoneArea, "86");
    EXPECT_EQ(again->VerificationCode.text(), "") << "the guest code is not kept";
    // A full code logs in by itself, so a guest code left in the field would send a second request
    // within these frames. The one request counted is the failed one.
    Frames(5);
    EXPECT_EQ(backend.Requests("vexo/login").size(), 1) << "nothing was sent with the guest code";
}

TEST_F(Login, AFailedLoginToastsTheReasonAndLetsTheUserTryAgain)
{
    backend.FailWithCode("vexo/login", 500, BackendControl::Once);
    Press(ReadyNumberPage()->nextPage);
    A05_GetVerificationCode* const page = CodePage();
    page->VerificationCode.edit("1234");
    // The fourth digit has already started a login, so this direct call must be dropped while that
    // one runs.
    page->Login();
    ASSERT_TRUE(StepUntil([&] { return !page->IsLoggingIn(); }));
    EXPECT_EQ(backend.Requests("vexo/login").size(), 1) << "one login at a time";
    EXPECT_FALSE(PopupText("Toast").isEmpty());
    EXPECT_EQ(page->dlFailReason, PopupText("Toast"));
    EXPECT_FALSE(page->dlIsSuccess);
    // The code is kept after a failure, so the button below can try again without any typing.
    EXPECT_EQ(page->VerificationCode.text(), "1234");

    Press(page->loginButton);
    EXPECT_TRUE(LoggedIn());
}

TEST_F(Login, TheResendButtonShowsOnlyOnceTheWaitIsOver)
{
    Press(ReadyNumberPage()->nextPage);
    A05_GetVerificationCode* const page = CodePage();
    EXPECT_TRUE(page->restartButton.active()) << "no code has been sent yet";
    // The wait starts once the first code has been sent, not when the page opens; until then the
    // resend button shows.
    ASSERT_TRUE(StepUntil([] { return VerificationCodeCountdown::IsStartCountdown; }));
    Frames();
    EXPECT_EQ(page->countdownNumber.text(), "60");
    EXPECT_TRUE(page->countdownParent.active());
    EXPECT_FALSE(page->restartButton.active());

    Advance(30);
    EXPECT_EQ(page->countdownNumber.text(), "30");
    // This makes 61 seconds in all, one past the end, and the number must stop at 0 and not go
    // below.
    Advance(31);
    EXPECT_EQ(page->countdownNumber.text(), "0");
    EXPECT_FALSE(page->countdownParent.active());
    EXPECT_TRUE(page->restartButton.active());

    // A failed sending must not start the wait, or the user would have to sit through it without
    // having received a code.
    backend.FailWithCode("sendVerificationCode", 500, BackendControl::Once);
    Press(page->restartButton);
    EXPECT_TRUE(StepUntil([] { return !PopupText("Toast").isEmpty(); }));
    Frames();
    EXPECT_TRUE(page->restartButton.active()) << "the wait does not start";
}

TEST_F(Login, TheInstallDataGivesTheChannelUntilTheLoginReplacesIt)
{
    Press(ReadyNumberPage()->nextPage);
    A05_GetVerificationCode* const page = CodePage();
    // A korvatoChannelCode in the bound data wins over the install channel. Text that is not JSON,
    // and JSON that is not an object, fall back to the channel.
    const std::pair<InstallData, QString> cases[] = {
        {{"CHANNEL", ""}, "CHANNEL"},
        {{"CHANNEL", R"({"korvatoChannelCode": "BOUND"})"}, "BOUND"},
        {{"CHANNEL", "not json"}, "CHANNEL"},
        {{"CHANNEL", "[1]"}, "CHANNEL"},
    };
    for (const auto& [data, channel] : cases) {
        page->getInstallFinish(data);
        EXPECT_EQ(page->userData->channelUuid, channel) << qPrintable(data.bindData);
    }
    // The last row left CHANNEL in the user data. The login replaces it with the stored
    // preference, which is not set, so field 4 goes out empty.
    page->VerificationCode.edit("1234");
    ASSERT_TRUE(LoggedIn());
    EXPECT_EQ(Fields(LastRequest("vexo/login")).value(4), "channelUuid=") << "the preference is not set";
}

TEST_F(Login, WithoutConsentToInstallDataTheLoginReportsNoRegistration)
{
    Preferences::Instance().SetInt("PrivacyStr", 1);
    // The code page is initialised before the number page could record the consent to install data.
    UserLoginData record;
    record.phoneArea = "86";
    record.phoneNumber = "10000000000";
    // Opening the code page directly skips the number page, which would have stored InstallSdkStr.
    // Only PrivacyStr is set.
    GameEntry::UIStack->PushAndOpen(View_GetVerificationCode, record);
    CodePage()->VerificationCode.edit("1234");
    ASSERT_TRUE(LoggedIn());
    EXPECT_EQ(FakeInstall::registrations, 0);
    // A login with that consent leaves the key with an empty text; here it must not exist at all.
    EXPECT_FALSE(Preferences::Instance().HasKey("channelUuid"));
}

TEST_F(Login, TheUpdatePopUpHidesItsCloseButtonForAMandatoryUpdate)
{
    // Type 0 is the mandatory update and has no close button; types 1 and 2 can be closed.
    for (const int updateType : {0, 1, 2}) {
        PopUpdataVer::Show("Faster and smaller", updateType);
        Frames();
        UIPopup* const popup = Popup(PopUpdataVer::PopupName);
        ASSERT_TRUE(popup);
        EXPECT_EQ(PopupText(PopUpdataVer::PopupName), GameEntry::GetLocalText("New version found"));
        EXPECT_EQ(popup->label(1)->text(), "Faster and smaller");
        EXPECT_EQ(GetComponent<PopUpdataVer>(popup)->closeButton.active(), updateType != 0) << updateType;
        popup->Hide();
        // The frames let the pop-up finish hiding before the next one is shown under the same
        // name.
        Frames(20);
    }
}

TEST_F(Login, ClosingAnOptionalUpdateGoesOnToTheFirstPageThatIsDue)
{
    // The order matters: the first pass needs PrivacyStr to be absent, and nothing here removes it
    // once the second has set it.
    for (const bool agreed : {false, true}) {
        if (agreed)
            Preferences::Instance().SetInt("PrivacyStr", 1);
        PopUpdataVer::Show("", 1);
        Frames();
        Press(GetComponent<PopUpdataVer>(Popup(PopUpdataVer::PopupName))->closeButton);
        EXPECT_TRUE(Showing(agreed ? View_Login : View_UIView_PrivacyPolicy)) << agreed;
        EXPECT_EQ(Preferences::Instance().HasKey("PrivacyStr"), agreed) << "closing records no consent";
        Frames(20);
        // Pages from this pass must go, or the next pass could find one that it did not open, and
        // the check at the end would not start from an empty set.
        for (UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms())
            GameEntry::UI->CloseUIForm(form);
    }

    LoadScene("Main");
    PopUpdataVer::Show("", 1);
    Frames();
    Press(GetComponent<PopUpdataVer>(Popup(PopUpdataVer::PopupName))->closeButton);
    EXPECT_TRUE(GameEntry::UI->GetAllLoadedUIForms().empty()) << "in the main scene it only closes";
}

} // namespace
