/*
 * Keeps the WebSocket connections that push messages go out on. An accepted socket belongs to the
 * channel at once but enters m_listeners only when a text frame has proved its login. Sending,
 * listing and closing work from that map alone, so they pass over a socket that has not identified
 * itself. The token stays beside the user so that DisconnectRevoked can look it up again later.
 */
#include "PushChannel.h"

#include "Tokens.h"
#include "platform/engine/Log.h"

#include <QJsonDocument>
#include <QWebSocket>

PushChannel::PushChannel(Database& db)
    : m_db(db)
{
}

void PushChannel::Accept(std::unique_ptr<QWebSocket> accepted)
{
    // The parent is set before the unique_ptr lets go, so the socket has an owner throughout.
    accepted->setParent(this);
    QWebSocket* socket = accepted.release();
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& frame) { Guard([&] { Identify(socket, frame); }); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray& frame) {
        // A heartbeat is exactly one zero byte. The contains check comes first because operator[]
        // would add an entry for an unidentified socket.
        if (m_listeners.contains(socket) && frame == QByteArray(1, '\0'))
            ++m_listeners[socket].heartbeats;
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        m_listeners.remove(socket);
        socket->deleteLater();
    });
}

void PushChannel::Identify(QWebSocket* socket, const QString& frame)
{
    // The first login holds: later text frames cannot change the user.
    if (m_listeners.contains(socket))
        return;
    const QJsonObject identity = QJsonDocument::fromJson(frame.toUtf8()).object();
    const Listener listener{identity["userUuid"].toString(), identity["token"].toString().toUtf8()};
    // Owner is empty for an unknown token, so without the first check a frame that names no user
    // would match it and be let in.
    if (!listener.user.isEmpty() && Tokens::Owner(m_db, listener.token) == listener.user)
        m_listeners.insert(socket, listener);
    else
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Not logged in");
}

void PushChannel::Send(const QString& user, Push type)
{
    SendText(user, ToJsonText(QJsonObject{{"socketMessageType", QString::number(int(type))}, {"messageInfo", ""}}));
}

void PushChannel::SendText(const QString& user, const QString& frame)
{
    for (QWebSocket* socket : m_listeners.keys()) {
        if (user.isEmpty() || m_listeners.value(socket).user == user)
            socket->sendTextMessage(frame);
    }
}

void PushChannel::DisconnectAll()
{
    // The map is emptied before any socket closes, so a disconnected handler that runs meanwhile
    // cannot disturb the loop.
    for (QWebSocket* socket : std::exchange(m_listeners, {}).keys())
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
}

void PushChannel::DisconnectRevoked()
{
    // keys() is a copy, which allows removal inside the loop.
    for (QWebSocket* socket : m_listeners.keys()) {
        if (Tokens::Owner(m_db, m_listeners.value(socket).token).isEmpty()) {
            m_listeners.remove(socket);
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Not logged in");
        }
    }
}

Rows PushChannel::Listeners() const
{
    Rows rows;
    for (const Listener& listener : m_listeners)
        rows << QJsonObject{{"userUuid", listener.user}, {"heartbeats", listener.heartbeats}};
    return rows;
}
