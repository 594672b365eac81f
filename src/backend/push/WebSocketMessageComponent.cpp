#include "WebSocketMessageComponent.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/Reporters.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Json.h"

#include <QWebSocket>

BOOST_DESCRIBE_STRUCT(WebSocketReceiveData, (), (socketMessageType, messageInfo))

namespace {

constexpr float HeartbeatInterval = 5;

struct WebSocketConnectData {
    QString userUuid;
    QString token;
};
BOOST_DESCRIBE_STRUCT(WebSocketConnectData, (), (userUuid, token))

std::optional<WebSocketConnectData> Identity()
{
    const std::optional<UserLoginData> login = GameEntry::UserData->GetUserLoginData();
    if (!login || !login->HasToken() || !GameEntry::UserData->HasUserInfo())
        return std::nullopt;
    return WebSocketConnectData{GameEntry::UserData->GetUserInfo().userInfo.uuid, login->token};
}

} // namespace

void WebSocketMessageComponent::Connect()
{
    Drop({});
    if (!Identity())
        return;
    webSocket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(webSocket, &QWebSocket::connected, this, [this] { Guard([this] { OnOpen(); }); });
    connect(webSocket, &QWebSocket::textMessageReceived, this, &WebSocketMessageComponent::OnMessageReceived);
    webSocket->open(QUrl(KorvatoWebAPI::WebSocketAddress()));
}

void WebSocketMessageComponent::Drop(const QString& reason)
{
    StopAllCoroutines();
    if (QWebSocket* const old = std::exchange(webSocket, nullptr)) {
        old->disconnect(this);
        if (old->isValid())
            old->close(QWebSocketProtocol::CloseCodeNormal, reason);
        old->deleteLater();
    }
}

void WebSocketMessageComponent::Send(const QString& msg)
{
    if (webSocket)
        webSocket->sendTextMessage(msg);
}

void WebSocketMessageComponent::Update()
{
    _reConnectTime += Time::Delta();
    if (_reConnectTime <= _reConnectInterval)
        return;
    _reConnectTime = 0;
    if (!webSocket || webSocket->state() == QAbstractSocket::UnconnectedState)
        Connect();
}

void WebSocketMessageComponent::OnOpen()
{
    const std::optional<WebSocketConnectData> identity = Identity();
    if (!identity)
        return Close();
    Send(Json::ToText(*identity));
    StartCoroutine(Heart());
}

Routine WebSocketMessageComponent::Heart()
{
    for (;;) {
        co_await Seconds(HeartbeatInterval);
        if (webSocket && webSocket->isValid())
            webSocket->sendBinaryMessage(QByteArray(1, '\0'));
    }
}

void WebSocketMessageComponent::OnMessageReceived(const QString& text)
{
    // A push that cannot be handled is dropped without a word, like one of a type that is not known.
    try {
        if (const auto push = Json::FromText<WebSocketReceiveData>(text.toUtf8()))
            Fire(*push);
    } catch (const std::exception&) {
    }
}

void WebSocketMessageComponent::Fire(const WebSocketReceiveData& push)
{
    const QString& type = push.socketMessageType;
    if (type == "1") {
        GameEntry::UserData->InitSysConfigta([] { GameEntry::Event->Fire(UpdateSysConfigEvent::Create()); });
    } else if (type == "2") {
        GameEntry::UserData->InitUserData([] {
            GameEntry::Event->Fire(UpdateUserDataEvent::Create());
            BuriedUserInfo::Instance().UpdateUserInfoBMP();
        });
    } else if (type == "3") {
        GameEntry::Event->Fire(UpdateUserMsgCountEvent::Create());
    } else if (type == "4") {
        GameEntry::Event->Fire(UpdateUserMsgEvent::Create());
    }
}
