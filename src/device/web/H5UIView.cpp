#include "H5UIView.h"

#include "backend/DeploymentSettings.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/http/HttpClient.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/share/BrennoltShare.h"
#include "platform/devices/SystemServices.h"
#include "platform/devices/WebView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

H5UIView::OpenH5Data::OpenH5Data(OpenH5Type type, QString title, QString content, bool multiLanguage)
    : OpenType(type)
    , Title(std::move(title))
    , Content(std::move(content))
    , multi_language(multiLanguage)
{
}

H5UIView::OpenH5Data::OpenH5Data(OpenH5Type type, QString title, QString content, QString pageID)
    : OpenType(type)
    , Title(std::move(title))
    , Content(std::move(content))
    , pageID(std::move(pageID))
{
}

H5UIView::OpenH5Data::OpenH5Data(QString content)
    : OpenH5Data(OpenH5Type::HTMLString, GameEntry::GetLocalText("Course Introduction"), std::move(content))
{
}

namespace {

/// For the log: an address may carry a token in its query or fragment.
QString Loggable(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

QString WithLanguage(QString url)
{
    return url.replace(".html", "_" + GameEntry::UserData->GetLocalAbbData() + ".html");
}

} // namespace

QString H5UIView::ScriptCall(const QString& name, const QString& argument)
{
    // A page that failed to load, or another one, has no such function: the call is then left out.
    return MiscUtils::LinkText(
        {"typeof ", name, " === 'function' && ", name, "('", WebView::ScriptLiteral(argument), "');"});
}

std::optional<QString> H5UIView::PartnerLogin(const QString& pageTitle, const QUrl& pageUrl)
{
    const DeploymentSettings& settings = Deployment();
    if (pageTitle != settings.PartnerPageTitle
        || !settings.TrustedWebHosts.contains(pageUrl.host(), Qt::CaseInsensitive))
        return std::nullopt;
    const std::optional<UserLoginData> login = GameEntry::UserData->GetUserLoginData();
    if (!login)
        return std::nullopt;
    return login->token + '&' + settings.ExamAppKey;
}

bool H5UIView::MayOpenWithSystem(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

void H5UIView::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetryPage.OnClick(this, [this] {
        if (Visible())
            LoadPage();
    });
}

void H5UIView::OnOpen(const OpenRequest& request)
{
    loading.setActive(true);
    PageState.setStatus(LoadState::Loading);
    DropWebView();
    webHostViewObject = NewObject("WebHostView", item());
    FillParent(webHostViewObject);
    webHostView = new WebView(webHostViewObject);

    GameEntry::UIStack->HideLoadingPop();
    webHostView->SetBackButtonEnabled(false);
    webHostView->SetReferenceRect(webHostViewRect);
    connect(webHostView, &WebView::OnMessageReceived, this,
            [this](const WebViewMessage& message) { Guard([&] { OnMessage(message); }); });

    const auto* const data = std::any_cast<OpenH5Data>(&request);
    m_request = data ? std::optional(*data) : std::nullopt;
    for (const QString& host : Deployment().TrustedWebHosts)
        webHostView->AddPermissionTrustDomain(host);
    connect(webHostView, &WebView::OnPageFinished, this,
            [this](int statusCode, const QString& url) { Guard([&] { OnPageFinished(statusCode, url); }); });

    // Without a page there is nothing to show, but back still leaves.
    if (!m_request) {
        Title.setText({});
        UIViewForm::OnOpen(request);
        return ShowFailure();
    }

    Title.setText(m_request->Title);
    webHostView->SetBackgroundColor(Qt::transparent);
    webHostView->CleanCache();
    if (m_request->OpenType == OpenH5Type::URL && m_request->multi_language)
        m_request->Content = WithLanguage(m_request->Content);
    LoadPage();
    if (m_request->OpenType == OpenH5Type::URL)
        KorvatoWebAPI::RecordSkipWebPage();

    UIViewForm::OnOpen(request);
    webHostView->CleanCache();
    webHostView->Reload();
    ThirdPartySdkManager::Instance()->Source = false;
}

void H5UIView::LoadPage()
{
    if (!webHostView || !m_request)
        return ShowFailure();
    m_loadTimeout.Stop();
    if (!webHostView->IsReady()
        || (m_request->OpenType == OpenH5Type::URL && QUrl(m_request->Content).scheme().isEmpty())) {
        Log::Warning("The web page form cannot show " + Loggable(QUrl(m_request->Content)));
        return ShowFailure();
    }
    loading.setActive(true);
    PageState.setStatus(LoadState::Loading);
    if (Visible())
        webHostView->Show();
    if (m_request->OpenType == OpenH5Type::HTMLString)
        webHostView->LoadHTMLString(HtmlPreString + m_request->Content + HtmlEndString);
    else
        webHostView->Load(m_request->Content);
    m_loadTimeout = StartCoroutine(FailUnlessLoaded());
}

void H5UIView::ShowFailure()
{
    // The engine's own error page, or a page that never draws, would leave the user before a blank page under the
    // title bar: the form says so in its own words.
    m_loadTimeout.Stop();
    loading.setActive(false);
    if (webHostView)
        webHostView->Hide();
    PageState.setStatus(LoadState::Fail);
}

Routine H5UIView::FailUnlessLoaded()
{
    co_await Seconds(LoadSeconds);
    if (PageState.status() == LoadState::Loading) {
        Log::Warning("The web page form's page has not come: "
                     + (m_request ? Loggable(QUrl(m_request->Content)) : QString()));
        ShowFailure();
    }
}

void H5UIView::OnPageFinished(int statusCode, const QString& url)
{
    if (!webHostView)
        return;
    if (statusCode != 200) {
        Log::Warning(QString("The web page form could not load %1: %2").arg(Loggable(QUrl(url))).arg(statusCode));
        return ShowFailure();
    }
    m_loadTimeout.Stop();
    if (PageState.status() == LoadState::Fail && Visible())
        webHostView->Show();
    PageState.setStatus(LoadState::Success);
    webHostView->AddUrlScheme("korvato");
    loading.setActive(false);
    if (const std::optional<QString> login = PartnerLogin(Title.text(), QUrl(url))) {
        webHostView->EvaluateJavaScript(ScriptCall("getToken", *login));
        webHostView->EvaluateJavaScript(ScriptCall("Refreshing", *login));
    }
    if (m_request && m_request->pageID)
        webHostView->EvaluateJavaScript(ScriptCall("getOrderID", ThirdPartySdkManager::Instance()->orderUuid));
}

void H5UIView::OnMessage(const WebViewMessage& message)
{
    Log::Error("message:" + message.Path);
    const QString path = message.Path;
    const QUrl address(message.Args.value("Url"));
    if (path == "korvato") {
        Back();
    } else if (path == "back") {
        if (ThirdPartySdkManager::Instance()->istrue) {
            // The page that a deep link opened closes along with this one, and the home page starts afresh.
            QQuickItem* const linked = FindChild(GameEntry::UI->group(), "View_H5new(Clone)");
            if (UIFormLogic* const form = GetComponent<UIFormLogic>(linked); form && form != this)
                GameEntry::UI->CloseUIForm(form);
            if (UIFormLogic* const home = GameEntry::UI->GetUIForm(UIFormAssetNames::View_HomePage)) {
                GameEntry::UI->CloseUIForm(home);
                GameEntry::UI->OpenUIForm(UIFormAssetNames::View_HomePage);
            }
        }
        Back();
    } else if (path == "captcha1") {
        GameEntry::UIStack->GamePop(this);
    } else if ((path == "getexcle" || path == "getimgurl") && message.Args.contains("Url")) {
        if (MayOpenWithSystem(address))
            Devices::Get<SystemServices>().OpenUrl(address);
        else
            Log::Warning("A page asked to open " + Loggable(address) + ", which is no web address");
    } else if (path == "obtainsharing" && message.Args.contains("Url")) {
        BrennoltShare::ShareURLWithText("Test", message.Args.value("Url"));
    }
}

void H5UIView::InternalSetVisible(bool visible)
{
    if (webHostView) {
        webHostView->Reload();
        // A page that failed stays hidden behind its message until a reload brings it.
        visible&& PageState.status() != LoadState::Fail ? webHostView->Show(false) : webHostView->Hide(false);
    }
    UIViewForm::InternalSetVisible(visible);
}

void H5UIView::OnUpdate(float elapsed, float realElapsed)
{
    UIViewForm::OnUpdate(elapsed, realElapsed);
    if (_updateWebFrame && webHostView)
        webHostView->UpdateFrame();
}

void H5UIView::OnClose(bool isShutdown, const OpenRequest& request)
{
    m_loadTimeout.Stop();
    PageState.setStatus(LoadState::None);
    DropWebView();
    UIViewForm::OnClose(isShutdown, request);
}

void H5UIView::DropWebView()
{
    if (webHostView)
        webHostView->CleanCache();
    if (webHostViewObject)
        Destroy(webHostViewObject);
    webHostViewObject = nullptr;
    webHostView = nullptr;
}

QString H5UIView::URLSplit(const QString& url)
{
    return url.section('?', 0, 0).section('/', -1).section('.', 0, 0);
}

Routine H5UIView::SaveAssetBundle(QString path, QString filename, std::function<void()> DownLoad)
{
    Log::Info("originPath:" + Loggable(QUrl(path)));
    // Shared, since the answer may come after this routine has ended.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    HttpClient::Send(path, HttpMethod::Get, std::nullopt, {}, [answer](const HttpResponse& reply) { *answer = reply; });
    co_await Until([answer] { return answer->has_value(); });
    const HttpResponse* const response = &**answer;

    if (!response->IsSuccess())
        co_return Log::Warning(QString("The file could not be fetched: %1").arg(response->status));
    const QString folder = Engine::Instance().Folders().data + "/Excel";
    Log::Info("savePath:" + folder);
    const QString target = QDir(folder).filePath(filename);
    if (filename.isEmpty() || QFileInfo(target).absolutePath() != QFileInfo(folder).absoluteFilePath())
        co_return Log::Warning("The file name \"" + filename + "\" would lead out of its folder");
    QSaveFile file(target);
    if (!QDir().mkpath(folder) || !file.open(QFile::WriteOnly) || file.write(response->body) != response->body.size()
        || !file.commit())
        co_return Log::Error(target + " cannot be written: " + file.errorString());
    if (DownLoad)
        DownLoad();
}

void H5UIView::OpenFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return Log::Error("没有文件");
    Devices::Get<SystemServices>().OpenUrl(QUrl::fromLocalFile(path));
}
