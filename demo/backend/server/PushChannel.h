#pragma once

#include "Rows.h"

#include <QObject>

#include <memory>

class Database;
class QWebSocket;

enum class Push { Configuration = 1, UserData, UnreadCount, NewMessage };

/// The WebSocket side. A connection hears nothing until it has named a user and that user's token.
class PushChannel : public QObject {
public:
    explicit PushChannel(Database& db);

    void Accept(std::unique_ptr<QWebSocket> socket);

    /// An empty user stands for everyone.
    void Send(const QString& user, Push type);
    void SendText(const QString& user, const QString& frame);
    void DisconnectAll();
    /// Closes the connections whose token is no longer valid.
    void DisconnectRevoked();

    /// The identified connections: {userUuid, heartbeats}.
    Rows Listeners() const;

private:
    struct Listener {
        QString user;
        QByteArray token;
        int heartbeats = 0;
    };

    void Identify(QWebSocket* socket, const QString& frame);

    Database& m_db;
    QHash<QWebSocket*, Listener> m_listeners;
};
