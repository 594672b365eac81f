/*
 * Runs the push channel against a local WebSocket server and checks what it sends, when it
 * connects and what incoming messages set off. The fixture's server records frames and close
 * codes, while the tests advance game time by hand to place the heartbeats. Messages sent back
 * through peer lead to reloads over HTTP and to events. The last test uses a separate backend that
 * can be killed and started again.
 */
#include "Client.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "backend/push/WebSocketMessageComponent.h"
#include "tests/support/TestBackend.h"

#include <QWebSocket>
#include <QWebSocketServer>

using namespace testing;

class Push : public Client {
protected:
    static inline const QString Identification = R"({"userUuid":"user-1","token":"tok-123"})";

    Push()
    {
        sockets.listen(QHostAddress::LocalHost);
        QObject::connect(&sockets, &QWebSocketServer::newConnection, [this] {
            // peer follows the newest connection, so after a reconnect it is the new socket.
            QWebSocket* const socket = peer = sockets.nextPendingConnection();
            socket->setParent(&alive);
            QObject::connect(socket, &QWebSocket::textMessageReceived, &alive,
                             [this](const QString& text) { frames << text; });
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, &alive,
                             [this](const QByteArray& bytes) { frames << bytes.toHex(); });
            QObject::connect(socket, &QWebSocket::disconnected, &alive, [this, socket] {
                closes << QString("%1 %2").arg(socket->closeCode()).arg(socket->closeReason());
            });
        });
        Open(sockets.serverUrl().toString());
    }

    void Open(const QString& address)
    {
        // The address has to be in the settings before Restart, and the component is created
        // afterwards so that it starts out with the new address.
        settings.KorvatoWebApiAddrSetting.Addrs[0].WebSocketAddress = address;
        Restart();
        channel = AddComponent<WebSocketMessageComponent>(SceneManager::Instance().ActiveRoot());
    }

    /// Everything that the channel has sent so far, while game time stands still.
    QStringList Frames()
    {
        EXPECT_TRUE(Eventually([&] { return !frames.isEmpty(); }));
        // Frames arrive in the order sent, so once "end" is here, everything sent before it is
        // here too. The marker is taken out again.
        channel->Send("end");
        EXPECT_TRUE(Eventually([&] { return frames.removeOne("end"); }));
        return frames;
    }

    QWebSocketServer sockets{{}, QWebSocketServer::NonSecureMode};
    QWebSocket* peer = nullptr;
    WebSocketMessageComponent* channel = nullptr;
    QStringList frames;
    QStringList closes;
    // Declared last and so destroyed first: its connections and the sockets it owns go before the
    // lists that the handlers write to.
    QObject alive;
};

TEST_F(Push, IdentifiesItselfBeatsAndClosesWithItsScene)
{
    Pass(1.02f);
    EXPECT_THAT(Frames(), ElementsAre(Identification));
    Pass(4.9f);
    EXPECT_THAT(Frames(), SizeIs(1));
    // Fits a beat every five seconds: none within 4.9 s, two within 10.1 s. A beat is one zero
    // byte, shown in hex as 00.
    Pass(5.2f);
    EXPECT_THAT(Frames(), ElementsAre(Identification, "00", "00"));

    Pass(3);
    frames.clear();
    channel->ReConnect();
    Frames();
    // A beat left from the old connection would fall due about two seconds into this wait.
    Pass(4.9f);
    EXPECT_THAT(Frames(), ElementsAre(Identification)) << "the old heartbeat has stopped";

    ChangeScene();
    ASSERT_TRUE(Eventually([&] { return closes.size() == 2; }));
    EXPECT_THAT(closes, ElementsAre("1000 ", "1000 close"));
}

TEST_F(Push, OpensOnlyOnceThereIsALoginAndAProfile)
{
    for (const char* token : {"", "0", "without-profile"}) {
        UserData().SetUserLoginData({token});
        Pass(3);
        EXPECT_THAT(channel->findChildren<QWebSocket*>(), IsEmpty()) << token;
    }
    SignIn(Token);
    Pass(1.02f);
    EXPECT_THAT(Frames(), ElementsAre(Identification));
}

TEST_F(Push, TurnsPushesIntoReloadsAndEvents)
{
    QString events;
    channel->Subscribe<UpdateSysConfigEvent>(&alive, [&](const auto&) { events += '1'; });
    channel->Subscribe<UpdateUserDataEvent>(&alive, [&](const auto&) { events += '2'; });
    channel->Subscribe<UpdateUserMsgCountEvent>(&alive, [&](const auto&) { events += '3'; });
    channel->Subscribe<UpdateUserMsgEvent>(&alive, [&](const auto&) { events += '4'; });
    channel->Connect();
    Frames();
    // The last push is the sign that those before it have been handled.
    const auto push = [&](const QStringList& types) {
        events.clear();
        for (const QString& type : types + QStringList{"4"})
            peer->sendTextMessage(R"({"socketMessageType":")" + type + "\"}");
        EXPECT_TRUE(StepUntil([&] { return events.contains('4'); }));
        Settle();
        return events.remove('4');
    };

    const QStringList logged = log.Lines();
    peer->sendTextMessage("{}");
    // Binary messages are not read as pushes: if this one were, the next result would be "33".
    peer->sendBinaryMessage(R"({"socketMessageType":"3"})");
    EXPECT_EQ(push({"5", "\"broken", "3"}), "3");
    EXPECT_THAT(server.requests, IsEmpty());
    EXPECT_EQ(log.Lines(), logged);

    // An event follows only a reload that worked, so two failed ones leave nothing.
    server.Answer("", 500);
    EXPECT_EQ(push({"1", "2"}), "");
    server.Answer(R"({"code":0,"data":{"userInfo":{"checkName":"New","area":"Oslo"}}})");
    EXPECT_EQ(push({"2"}), "2");
    EXPECT_EQ(UserData().GetNickName(), "New");
    EXPECT_EQ(UserInfoBPM::city, "Oslo");
    server.Answer(R"({"code":0,"data":[{"configKey":"ReviewMode","configValue":"1"}]})");
    EXPECT_EQ(push({"1"}), "1");
    EXPECT_TRUE(UserData().IsReviewMode());
}

TEST_F(Push, IdentifiesItselfAgainAfterTheServerWasKilled)
{
    TestBackend backend;
    settings.KorvatoWebApiAddrSetting.Addrs[0].ServeAddress = backend.HttpAddress();
    Open(backend.WebSocketAddress());
    UserData().SetUserLoginData({backend.LogIn()});
    UserData().InitUserData();
    const auto isListening = [&] { return backend.Listeners().size() == 1; };
    ASSERT_TRUE(StepUntil(isListening));

    backend.Kill();
    const float killedAt = Time::Now();
    // Keeps the server away for three seconds, so the channel has to get through an outage before
    // it can connect again.
    ASSERT_TRUE(StepUntil([&] { return Time::Now() > killedAt + 3; }));
    backend.Start();
    ASSERT_TRUE(StepUntil(isListening));
    EXPECT_EQ(backend.Listeners()[0].toObject()["userUuid"].toString(), UserData().GetUserInfo().userInfo.uuid);
}
