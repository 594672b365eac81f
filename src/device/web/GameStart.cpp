#include "GameStart.h"

#include "H5UIView.h"
#include "backend/DeploymentSettings.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/share/BrennoltShare.h"
#include "platform/devices/AppLinks.h"
#include "platform/devices/SystemServices.h"
#include "platform/devices/WebView.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

namespace {

QQuickItem* FindHost()
{
    QQuickItem* const host = FindChild(GameEntry::UI->group(), "WebHostView");
    return host ? host : FindChild(GameEntry::UI->canvas(), "WebHostView");
}

} // namespace

void GameStart::TogglePartnerPage()
{
    QQuickItem* const host = FindChild(GameEntry::UI->group(), "WebHostView");
    if (host && host->isVisible()) {
        SetParent(host, GameEntry::UI->canvas());
        host->setVisible(false);
        ThirdPartySdkManager::Instance()->isEsc = false; // Or the back key would stay dead.
        return;
    }
    Open({Deployment().PartnerPageTitle, ThirdPartySdkManager::Instance()->ZmkUrl});
}

bool GameStart::Open(const OpenH5DataNew& data)
{
    QQuickItem* const host = FindHost();
    GameStart* const web = GetComponent<GameStart>(host);
    if (!web) {
        Log::Warning("This scene has no web page host");
        return false;
    }
    SetParent(host, GameEntry::UI->group());
    host->setVisible(true);
    SetAsLastSibling(host);
    web->OpenWeb(data);
    return true;
}

void GameStart::Awake()
{
    // Not never-sleep: the system's own time-out applies while a page shows.
    Screen::Instance().setNeverSleep(false);
    if (!ViewLayer::Exists())
        return;
    // Back closes a showing host whatever its page did, so that a page that never loaded is no dead end.
    ViewLayer::Instance().TakeBackKey(this, [this] {
        if (!item()->isVisible())
            return false;
        Close();
        return true;
    });
    RetryPage.OnClick(this, [this] {
        if (item()->isVisible())
            LoadPage();
    });
    ClosePage.OnClick(this, [this] {
        if (item()->isVisible())
            Close();
    });
}

void GameStart::OpenWeb(const OpenH5DataNew& data)
{
    ThirdPartySdkManager::Instance()->isEsc = true;
    trParent = GameEntry::UI->canvas();
    DropWebView();

    webHostViewObject = NewObject("WebHostView", item());
    FillParent(webHostViewObject);
    m_WebHostView = new WebView(webHostViewObject);
    m_WebHostView->SetReferenceRect(FindChild(item(), "referenceRectTransform"));
    connect(m_WebHostView, &WebView::OnMessageReceived, this,
            [this](const WebViewMessage& message) { Guard([&] { OnMessage(message); }); });
    for (const QString& host : Deployment().TrustedWebHosts)
        m_WebHostView->AddPermissionTrustDomain(host);
    dataNew = data;
    m_pageFinished = connect(m_WebHostView, &WebView::OnPageFinished, this, [this](int statusCode, const QString& url) {
        Guard([&] { OnPageFinished(statusCode, url); });
    });

    if (activeObj)
        activeObj->setVisible(true);
    m_WebHostView->CleanCache();
    LoadPage();
}

void GameStart::LoadPage()
{
    if (!m_WebHostView)
        return;
    m_loadTimeout.Stop();
    if (!m_WebHostView->IsReady() || QUrl(dataNew.Content).scheme().isEmpty()) {
        Log::Warning("The web page host cannot show " + QUrl(dataNew.Content).toDisplayString(QUrl::RemoveQuery));
        return ShowFailure();
    }
    PageState.setStatus(LoadState::Loading);
    m_WebHostView->Show(true, 0.4f);
    m_WebHostView->Load(dataNew.Content, true);
    m_loadTimeout = StartCoroutine(FailUnlessLoaded());
}

void GameStart::ShowFailure()
{
    // The engine's own error page, or a page that never draws, would leave the user before a blank page: the host
    // says so in its own words.
    m_loadTimeout.Stop();
    if (m_WebHostView)
        m_WebHostView->Hide();
    PageState.setStatus(LoadState::Fail);
}

Routine GameStart::FailUnlessLoaded()
{
    co_await Seconds(LoadSeconds);
    if (PageState.status() == LoadState::Loading) {
        Log::Warning("The web page host's page has not come: "
                     + QUrl(dataNew.Content).toDisplayString(QUrl::RemoveQuery));
        ShowFailure();
    }
}

void GameStart::OnPageFinished(int statusCode, const QString& url)
{
    const QString shown = QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    if (statusCode != 200) {
        Log::Warning(QString("The web page host could not load %1: %2").arg(shown).arg(statusCode));
        return ShowFailure();
    }
    m_loadTimeout.Stop();
    if (PageState.status() == LoadState::Fail)
        m_WebHostView->Show();
    PageState.setStatus(LoadState::Success);
    m_WebHostView->AddUrlScheme("korvato");
    if (const std::optional<QString> login = H5UIView::PartnerLogin(dataNew.Title, QUrl(url))) {
        m_WebHostView->EvaluateJavaScript(H5UIView::ScriptCall("getToken", *login));
        ThirdPartySdkManager::Instance()->isEsc = true;
    }
    if (dataNew.pageID)
        m_WebHostView->EvaluateJavaScript(
            H5UIView::ScriptCall("getOrderID", ThirdPartySdkManager::Instance()->orderUuid));
    // Pages that the first one leads to get nothing.
    disconnect(m_pageFinished);
}

void GameStart::OnMessage(const WebViewMessage& message)
{
    const QUrl address(message.Args.value("Url"));
    if (message.Path == "captcha1") {
        Close();
    } else if (message.Path == "getimgurl" && message.Args.contains("Url")) {
        if (H5UIView::MayOpenWithSystem(address))
            Devices::Get<SystemServices>().OpenUrl(address);
    } else if (message.Path == "obtainsharing" && message.Args.contains("Url")) {
        BrennoltShare::ShareURLWithText("Test", message.Args.value("Url"));
    } else if (message.Args.contains("param") && AppLinks::Exists()) {
        // A link of the app's own on the page, such as the partner's start of an exam.
        AppLinks::Instance().Deliver(message.RawUrl.toString(QUrl::FullyEncoded));
    }
}

void GameStart::Update()
{
    if (ThirdPartySdkManager::Instance()->isEsc && m_WebHostView)
        m_WebHostView->UpdateFrame();
}

void GameStart::Close()
{
    DropWebView();
    m_loadTimeout.Stop();
    PageState.setStatus(LoadState::None);
    SetParent(item(), trParent ? trParent.data() : GameEntry::UI->canvas());
    item()->setVisible(false);
    if (activeObj)
        activeObj->setVisible(false);
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    sdk->isEsc = false;
    if (sdk->SettlementPage)
        GameEntry::UI->OpenUIForm(UIFormAssetNames::View_HomePage);
}

void GameStart::DropWebView()
{
    if (m_WebHostView)
        m_WebHostView->CleanCache();
    if (webHostViewObject)
        Destroy(webHostViewObject);
    webHostViewObject = nullptr;
    m_WebHostView = nullptr;
}
