/*
 * Drives real web views over pages from a local test backend, both as a form on the UI stack and
 * in the host view that GameStart opens. A test opens a page, waits for its load and reads back
 * from the page's own calls array which functions the app invoked. What would leave the app is
 * recorded by Outside and Sheet. Loads and script answers come asynchronously, so the helpers step
 * the app until a result is there. Trusted hosts and the flags of ThirdPartySdkManager are shared
 * state, so a test sets them before the step that reads them.
 */
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "device/web/H5UIView.h"
#include "platform/devices/ShareSheet.h"
#include "platform/devices/SystemServices.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedDevice.h"
#include "tests/support/TestBackend.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace testing;
using OpenH5Type = H5UIView::OpenH5Type;

namespace {

/// Keeps what the pages hand to the system.
struct Outside final : LinuxSystemServices {
    bool OpenUrl(const QUrl& url) override { return opened << url.toString(), true; }
    QStringList opened;
};

struct Sheet final : ShareSheet {
    void ShareText(const QString& text) override { shared << text; }
    void ShareMedia(const QString& path) override { shared << path; }
    QStringList shared;
};

/// Real web views, on the pages of the stand-in backend.
class Web : public SteppedDevice {
protected:
    Web()
    {
        // The backend's address and the trusted host are set before Restart, so that the app
        // starts with them.
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        settings.TrustedWebHosts = {"127.0.0.1"};
        Restart();
        Devices::Install<SystemServices, Outside>();
        Devices::Install<ShareSheet, Sheet>();
        LoadSceneWith("UserDataConfigComponent {} canvasObjects: WebHostView {}");
        AddLayout(AssetKind::Form, "Under", "Page { UIViewForm {} }");
        // The token holds a quote, a backslash and a closing script tag, so a lapse in escaping
        // would show as a changed token or as a script that does not run.
        GameEntry::UserData->SetUserLoginData({.token = "to'k\\en</script>", .version = "1.0.0"});
    }

    QString Page(const QString& name) const { return backend.HttpAddress() + "/pages/" + name + ".html"; }

    H5UIView* OpenForm(const H5UIView::OpenH5Data& request)
    {
        // Under is opened first so that the web page has a form to go back to. The check below is
        // an EXPECT because a fatal one needs a function that returns void, so after a failure the
        // result may be null.
        UIFormLogic* const under = GameEntry::UI->GetUIForm(GameEntry::UI->OpenUIForm("Under"));
        GameEntry::UIStack->PushAndOpen(under, UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5), request);
        auto* const form = qobject_cast<H5UIView*>(GameEntry::UI->CurrentUIForm());
        EXPECT_TRUE(form && form->webView() && form->webView()->IsReady());
        return form;
    }

    /// Waits for as many finished loads, and gives the page a moment for its scripts.
    void AwaitLoads(WebView* view, int count)
    {
        // Counting starts here, so a load that finished before the call is not seen. Call this
        // right after the action that starts the load.
        int finished = 0;
        const QMetaObject::Connection counting =
            QObject::connect(view, &WebView::OnPageFinished, view, [&finished] { ++finished; });
        ASSERT_TRUE(StepUntil([&] { return finished >= count; }));
        QObject::disconnect(counting);
    }

    /// What the page's functions getToken, Refreshing and getOrderID were called with, as "name:argument".
    QStringList Calls(WebView* view)
    {
        // The optional tells an answer that has not come from one that is empty. If none comes,
        // the check fails and the list is left empty.
        std::optional<QString> json;
        view->EvaluateJavaScript("JSON.stringify(calls)",
                                 [&json](const QVariant& result) { json = result.toString(); });
        EXPECT_TRUE(StepUntil([&] { return json.has_value(); }));
        QStringList calls;
        // Each entry is a pair of name and argument: ["getToken", "a&b"] becomes "getToken:a&b".
        for (const QJsonValue call : QJsonDocument::fromJson(json.value_or("[]").toUtf8()).array())
            calls << call[0].toString() + ':' + call[1].toString();
        return calls;
    }

    // The address goes unescaped into a quoted script literal, so it must not contain a single
    // quote or a backslash.
    void Navigate(WebView* view, const QString& url) { view->EvaluateJavaScript("location.href = '" + url + "'"); }

    static Outside& System() { return static_cast<Outside&>(Devices::Get<SystemServices>()); }
    static Sheet& Shared() { return static_cast<Sheet&>(Devices::Get<ShareSheet>()); }

    // As a member it is ready before the constructor body runs, which reads its address.
    const TestBackend backend;
};

TEST(WebScripts, CarryTheirArgumentAsALiteral)
{
    EXPECT_EQ(H5UIView::ScriptCall("getToken", "a'b\\c\n</script>"),
              R"(typeof getToken === 'function' && getToken('a\'b\\c\u000a\u003c/script\u003e');)");
    // The name is the last part of the path up to its first dot, so "report.2024.xlsx" gives
    // "report" and not "report.2024".
    EXPECT_EQ(H5UIView::URLSplit("https://x.example/files/report.2024.xlsx?sign=1"), "report");
    EXPECT_EQ(H5UIView::URLSplit(""), "");
    for (const auto& [url, allowed] : std::vector<std::pair<QString, bool>>{{"https://x.example/a.png", true},
                                                                            {"http://x.example", true},
                                                                            {"file:///etc/passwd", false},
                                                                            {"javascript:alert(1)", false},
                                                                            {"intent://scan", false}})
        EXPECT_EQ(H5UIView::MayOpenWithSystem(QUrl(url)), allowed) << url.toStdString();
}

TEST_F(Web, ThePartnersPageGetsTheLoginAfterEveryLoadAndOnlyFromATrustedHost)
{
    ThirdPartySdkManager::Instance()->orderUuid = "order-7";
    H5UIView* const form =
        OpenForm({OpenH5Type::URL, Deployment().PartnerPageTitle, Page("partner"), QString("page-1")});
    AwaitLoads(form->webView(), 1); // It is loaded, and at once reloaded: the engine makes one load of the two.
    const QString login = "getToken:to'k\\en</script>&" + Deployment().ExamAppKey;
    EXPECT_THAT(Calls(form->webView()), Contains(login));
    EXPECT_THAT(Calls(form->webView()), Contains("Refreshing:to'k\\en</script>&" + Deployment().ExamAppKey));
    EXPECT_THAT(Calls(form->webView()), Contains("getOrderID:order-7"));
    EXPECT_FALSE(ThirdPartySdkManager::Instance()->Source);

    GameEntry::UIStack->GamePop(form);
    Deployment().TrustedWebHosts = {"partner.korvato.example"};
    H5UIView* const untrusted = OpenForm({OpenH5Type::URL, Deployment().PartnerPageTitle, Page("partner")});
    AwaitLoads(untrusted->webView(), 1);
    EXPECT_THAT(Calls(untrusted->webView()), IsEmpty());
}

TEST_F(Web, APageSpeaksThroughItsSchemeAndMayHandTheSystemOnlyWebAddresses)
{
    H5UIView* const form = OpenForm({OpenH5Type::URL, "Help", Page("smart-training")});
    WebView* const view = form->webView();
    AwaitLoads(view, 1);

    Navigate(view, "korvato://getImgUrl?Url=https%3A%2F%2Fcdn.example%2Fa.png");
    Navigate(view, "korvato://getExcle?Url=file%3A%2F%2F%2Fetc%2Fpasswd");
    // The wait is for this last request, so that the two before it have had their turn when the
    // lists are checked. The file address must be missing from what was opened, and the others
    // must arrive with their percent escapes decoded.
    Navigate(view, "korvato://ObtainSharing?Url=https%3A%2F%2Fshare.example%2Fc");
    ASSERT_TRUE(StepUntil([] { return !Shared().shared.isEmpty(); }));
    EXPECT_THAT(System().opened, ElementsAre("https://cdn.example/a.png"));
    EXPECT_THAT(Shared().shared, ElementsAre("https://share.example/c"));

    // The page is closed once, and the one below it shown once.
    Navigate(view, "korvato://captcha1");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->CurrentUIForm()->AssetName() == "Under"; }));
    EXPECT_TRUE(GameEntry::UI->CurrentUIForm()->Visible());
    EXPECT_EQ(GameEntry::UIStack->Peek(), nullptr);
    // Only Under is left, so the web form was unloaded and not just hidden.
    EXPECT_EQ(GameEntry::UI->GetAllLoadedUIForms().size(), 1);
}

TEST_F(Web, AFormWithAnHtmlBodyOrWithoutARequestStillGoesBack)
{
    // A request made from a bare string is taken as an HTML body, not as an address, and the form
    // then shows the title "Course Introduction".
    H5UIView* const form = OpenForm(H5UIView::OpenH5Data("<p id='body'>Warm up first.</p>"));
    EXPECT_EQ(form->Title.text(), "Course Introduction");
    AwaitLoads(form->webView(), 1);
    std::optional<QString> text;
    form->webView()->EvaluateJavaScript("document.getElementById('body').textContent",
                                        [&text](const QVariant& result) { text = result.toString(); });
    ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, "Warm up first.");
    Click("Back");
    EXPECT_EQ(GameEntry::UI->CurrentUIForm()->AssetName(), "Under");

    UIFormLogic* const under = GameEntry::UI->CurrentUIForm();
    // Opened without a request, the form has no page to load, yet Back must still work. The
    // pointer is compared to prove that the very same form below comes back.
    GameEntry::UIStack->PushAndOpen(under, UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5));
    Frames();
    Click("Back");
    EXPECT_EQ(GameEntry::UI->CurrentUIForm(), under);
}

TEST_F(Web, TheHostScriptsItsFirstPageOnlyAndClosesOnBack)
{
    AddLayout(AssetKind::Form, UIFormAssetNames::View_HomePage, "Page { UIViewForm {} }");
    ASSERT_TRUE(GameStart::Open({Deployment().PartnerPageTitle, Page("smart-training")}));
    QQuickItem* const host = FindChild(GameEntry::UI->group(), "WebHostView");
    ASSERT_TRUE(host);
    // A second opening reuses the host: the count below finds a single web view in it, and the
    // page of this second call is the one that loads.
    ASSERT_TRUE(GameStart::Open({Deployment().PartnerPageTitle, Page("partner")}));
    auto* const web = GetComponent<GameStart>(host);
    Frames();
    EXPECT_EQ(std::ranges::count(host->childItems(), QString("WebHostView"), &QObject::objectName), 1);
    AwaitLoads(web->webView(), 1);
    // ElementsAre asks for exactly one call. Unlike the form, the host passes on the login through
    // getToken alone, without Refreshing or getOrderID.
    EXPECT_THAT(Calls(web->webView()), ElementsAre("getToken:to'k\\en</script>&" + Deployment().ExamAppKey));
    EXPECT_TRUE(ThirdPartySdkManager::Instance()->isEsc);

    // A page that the first leads to is not given the login.
    Navigate(web->webView(), Page("partner") + "?next");
    AwaitLoads(web->webView(), 1);
    EXPECT_THAT(Calls(web->webView()), IsEmpty());

    ThirdPartySdkManager::Instance()->SettlementPage = true;
    PressBack();
    // Closing moves the host back to the canvas and hides it instead of destroying it, so the
    // pointer can still be used here.
    EXPECT_EQ(host->parentItem(), GameEntry::UI->canvas());
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(ThirdPartySdkManager::Instance()->isEsc);
    EXPECT_EQ(GameEntry::UI->CurrentUIForm()->AssetName(), UIFormAssetNames::View_HomePage);
    ThirdPartySdkManager::Instance()->SettlementPage = false;
}

} // namespace

namespace {

TEST_F(Web, AHostPageThatDoesNotComeSaysSoOffersToTryAgainAndBackAlwaysCloses)
{
    const auto status = [](GameStart* web) { return web->PageState.status(); };
    // The failure is set up before the page is opened, so that the first load already meets it.
    backend.DropConnection("pages");
    ASSERT_TRUE(GameStart::Open({"Banner", Page("partner")}));
    QQuickItem* const host = FindChild(GameEntry::UI->group(), "WebHostView");
    ASSERT_TRUE(host);
    auto* const web = GetComponent<GameStart>(host);
    EXPECT_EQ(status(web), LoadState::Loading);
    ASSERT_TRUE(StepUntil([&] { return status(web) == LoadState::Fail; }));
    EXPECT_FALSE(web->webView()->IsShowing());

    // The backend must answer again before the retry, or the second load would fail like the
    // first.
    backend.ClearFailures();
    emit web->RetryPage.clicked();
    EXPECT_EQ(status(web), LoadState::Loading);
    ASSERT_TRUE(StepUntil([&] { return status(web) == LoadState::Success; }));
    EXPECT_TRUE(web->webView()->IsShowing());

    // Whatever the page did to the flag, back leaves it.
    ThirdPartySdkManager::Instance()->isEsc = false;
    // Back has to close the host even with isEsc false, and the page state returns to None, ready
    // for the next opening.
    PressBack();
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(status(web), LoadState::None);

    // A page that never answers counts as failed after a while, and one without an address at once.
    backend.Stall("pages", 60'000);
    ASSERT_TRUE(GameStart::Open({"Banner", Page("partner")}));
    // Half a second more than the limit is let pass, so the failure comes from the host's own time
    // limit and not from an answer of the backend.
    Advance(GameStart::LoadSeconds + 0.5f);
    EXPECT_EQ(status(web), LoadState::Fail);
    emit web->ClosePage.clicked();
    EXPECT_FALSE(host->isVisible());
    ASSERT_TRUE(GameStart::Open({"Banner", ""}));
    // No frame is run after Open, so an empty address has to fail within the call itself.
    EXPECT_EQ(status(web), LoadState::Fail);
    PressBack();
    EXPECT_FALSE(host->isVisible());
}

} // namespace
