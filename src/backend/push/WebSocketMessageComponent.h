#pragma once

#include "PushEvents.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"

class QWebSocket;

struct WebSocketReceiveData {
    QString socketMessageType;
    QString messageInfo;

    QString ToString() const { return "MsgType:" + socketMessageType + "MsgInfo:" + messageInfo; }
};

/// The push channel: keeps a WebSocket to the backend open while a user is signed in, and turns what arrives into
/// reloads and the events of PushEvents.h.
class WebSocketMessageComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds between two tests of the connection.
    Q_PROPERTY(float reConnectInterval MEMBER _reConnectInterval)

public:
    /// Replaces the connection. Without a login and a profile to identify itself with, it opens none.
    void Connect();
    void ReConnect() { Connect(); }
    void Close() { Drop("close"); }
    void Send(const QString& msg);

    template <typename E>
    void Subscribe(const QObject* owner, std::function<void(const E&)> handler)
    {
        GameEntry::Event->Subscribe<E>(owner, std::move(handler));
    }

    template <typename E>
    void Unsubscribe(const QObject* owner)
    {
        GameEntry::Event->Unsubscribe<E>(owner);
    }

protected:
    void Update() override;
    void OnDestroy() override { Close(); }

private:
    void Drop(const QString& reason);
    void OnOpen();
    void OnMessageReceived(const QString& text);
    void Fire(const WebSocketReceiveData& push);
    Routine Heart();

    QWebSocket* webSocket = nullptr; ///< A child.
    float _reConnectInterval = 1;
    float _reConnectTime = 0;
};
