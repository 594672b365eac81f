#include "StandIn.h"

#include "demo/standin/BackendCommand.h"
#include "platform/engine/Log.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QWebSocket>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
const QString Probe = "GET special/show/list";
}

TEST_F(StandIn, RefusesWhatTheServiceWould)
{
    EXPECT_EQ(Send("POST special/show/list").status, 405);
    EXPECT_EQ(Send("GET vexo/login").status, 405);
    EXPECT_EQ(Send("GET special/show").status, 404);
    EXPECT_EQ(Send("GET rotation/list").status, 400);
    EXPECT_EQ(Send("GET rotation/list?picType=six").status, 400);
    for (const QString wrong : {"", "0", "unknown"}) {
        token = wrong;
        EXPECT_EQ(Send(Probe).status, 401);
    }
}

TEST_F(StandIn, ListensOnLoopbackOnly)
{
    // A server bound to all interfaces would answer on this address too.
    QTcpSocket socket;
    socket.connectToHost("127.0.0.2", quint16(QUrl(backend.HttpAddress()).port()));
    EXPECT_FALSE(socket.waitForConnected());
}

TEST_F(StandIn, KeepsItsStateThroughAKillAndStoresNoToken)
{
    Walk({{"POST user/update/updateUserInfo?name=Ann"}});
    EXPECT_FALSE(QJsonDocument(backend.Requests()).toJson().contains(token.toUtf8()));
    backend.KillAndRestart();
    Walk({{"GET sysConfig/getUserInfoVOByToken", "data.userInfo.name", "Ann"}});

    QByteArray stored;
    for (QDirIterator files(backend.DataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        stored += ReadFile(files.next());
    EXPECT_TRUE(stored.contains("Ann"));
    EXPECT_FALSE(stored.contains(token.toUtf8()));

    EXPECT_TRUE(backend.Stop());
    EXPECT_EQ(Send(Probe).status, 0);
}

TEST_F(StandIn, ReadsMultipartBodiesAndServesUploadsBack)
{
    const QByteArray content("\x89PNG\r\n\r\n--almost\0\xff", 18);
    const auto post = [&](const QString& path, const QByteArray& disposition, const QByteArray& value) {
        const QByteArray body =
            "--edge\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + value + "\r\n--edge--\r\n";
        return backend
            .SendBody("POST", path, body,
                      {{"Content-Type", "multipart/form-data; boundary=\"edge\""}, {"token", token.toUtf8()}})
            .Json();
    };
    for (const QString path : {"/vexo-backstage/homepage/upload/dfs/1", "/vexo-api/upload/uploadFile/zmkExam"}) {
        const QJsonObject upload = post(path, R"(filename="../../icon.png"; name="file")", content);
        EXPECT_EQ(Send("GET " + QUrl(At(upload, "absUrl")).path()).body, content);
        post("/vexo-api/user/update/updateUserInfo", "name=userHeadOssUuid", At(upload, "fileUuId").toUtf8());
        Walk({{"GET sysConfig/getUserInfoVOByToken", "data.userInfo.checkUserHeadOssPath", At(upload, "absUrl")}});
    }
}

TEST_F(StandIn, ServesRangesAndNothingOutsideItsFolders)
{
    const std::tuple<QByteArray, int, QByteArray> cases[]{
        {"bytes=2-4", 206, "234"}, {"bytes=7-", 206, "789"}, {"bytes=-2", 206, "89"},
        {"bytes=8-99", 206, "89"}, {"bytes=10-", 416, ""},   {"lines=1-2", 200, "0123456789"},
    };
    for (const auto& [range, status, body] : cases) {
        const BackendControl::Reply reply = Send("GET /media/clip.mp4", {{"Range", range}});
        EXPECT_EQ(std::pair(reply.status, reply.body), std::pair(status, body)) << range.data();
    }
    EXPECT_THAT(Send("GET /media/clip.mp4", {{"Range", "bytes=2-4"}}).head.toStdString(),
                HasSubstr("Content-Range: bytes 2-4/10"));
    for (const QString path : {"/media/../StandIn.h", "/media/%2E%2E%2FStandIn.h", "/files/../backend.sqlite"})
        EXPECT_EQ(Send("GET " + path).status, 404) << qPrintable(path);
}

TEST_F(StandIn, FailsAPathAsOrdered)
{
    backend.FailWithStatus("show/list", 503, BackendControl::Once);
    EXPECT_EQ(Send("GET version/list").status, 200);
    EXPECT_EQ(Send(Probe).status, 503);
    EXPECT_EQ(Send(Probe).status, 200);

    backend.FailWithCode("*", 7);
    Walk({{Probe, "code", "7"}, {"GET version/list", "code", "7"}});
    backend.ClearFailures();

    backend.FailWithGarbage("show/list", BackendControl::Once);
    const BackendControl::Reply garbage = Send(Probe);
    EXPECT_EQ(garbage.status, 200);
    EXPECT_TRUE(garbage.Json().isEmpty());

    backend.DropConnection("show/list", BackendControl::Once);
    EXPECT_EQ(Send(Probe).status, 0);

    backend.Delay("show/list", 200);
    QElapsedTimer timer;
    timer.start();
    Walk({{Probe}});
    EXPECT_GE(timer.elapsed(), 199);

    EXPECT_EQ(backend.Requests("show/list").size(), 6);
    EXPECT_EQ(At(backend.Requests("login"), "0.fields.*.name"),
              "mobileCode mobile messageCode loginEquipment channelUuid");
    EXPECT_THROW(backend.FailWithStatus("ogin", 500), Error);
}

TEST_F(StandIn, FailsAShareOfTheRequestsAtRandom)
{
    backend.FailAtRandom("show/list", 0);
    for (int request = 0; request < 10; ++request)
        EXPECT_EQ(Send(Probe).Json()["code"], 0);

    backend.FailAtRandom("show/list", 100);
    for (int request = 0; request < 8; ++request) {
        QElapsedTimer timer;
        timer.start();
        const BackendControl::Reply reply = Send(Probe);
        const bool failed = reply.status != 200 || reply.Json()["code"] != 0;
        EXPECT_TRUE(failed || timer.elapsed() >= 2900) << "request " << request << " went through at once";
    }
    EXPECT_THROW(backend.FailAtRandom("show/list", 101), Error);
}

TEST_F(StandIn, KeepsAnalyticsToBeReadBack)
{
    backend.SendBody("POST", "/analytics?project=p", R"([{"event":"a"},{"event":"b"}])", {});
    backend.SendBody("POST", "/analytics", R"({"event":"c"})", {});
    EXPECT_EQ(At(backend.Analytics(), "*.event"), "a b c");
}

TEST_F(StandIn, PushesOnlyToTheUserWhoseTokenWasShown)
{
    const QString user = Ask("GET sysConfig/getUserInfoVOByToken", "data.userInfo.uuid");
    const auto identify = [&](QWebSocket& socket, const QString& shown) {
        socket.open(backend.WebSocketAddress());
        ASSERT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.sendTextMessage(QString(R"({"userUuid":"%1","token":"%2"})").arg(user, shown));
    };
    const auto closes = [](QWebSocket& socket) {
        return Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    };

    const QString otherToken = backend.LogIn("10000000002");
    QWebSocket impostor;
    identify(impostor, otherToken);
    EXPECT_TRUE(closes(impostor));

    QStringList types;
    QWebSocket socket;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& frame) {
        types << At(QJsonDocument::fromJson(frame.toUtf8()).object(), "socketMessageType");
    });
    identify(socket, token);
    socket.sendBinaryMessage(QByteArray(1, '\0'));
    ASSERT_TRUE(Eventually([&] { return At(backend.Listeners(), "*.heartbeats") == "1"; }));

    Walk({{"POST user/language/setUserLanguage?languageCode=en-US"}, {"POST user/update/updateUserInfo?name=Ann"}});
    token = otherToken;
    Walk({{"POST user/update/updateUserInfo?name=Bob"}});
    backend.Command("message", {{"title", "Hello"}});
    backend.Push(1);
    backend.RevokeTokens();
    EXPECT_TRUE(closes(socket));
    EXPECT_THAT(types, ElementsAre("2", "4", "3", "1"));
    EXPECT_EQ(Send(Probe).status, 401);
}

TEST(StandInProgram, SaysWhyItCannotStart)
{
    const TestBackend running;
    const QString taken = QString::number(QUrl(running.HttpAddress()).port());
    const std::pair<QStringList, QString> cases[]{
        {{"--port", "many"}, "--port"}, {{"--port", taken}, taken}, {{"--catalogue", "/none.json"}, "/none.json"}};
    for (const auto& [arguments, reason] : cases) {
        QProcess program;
        program.start(ExecutablePath("korvato-backend"), arguments);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr(reason.toStdString()));
    }
    EXPECT_THROW(BackendProcess(running.DataFolder(), {}, "/no/such/program"), Error);
}

TEST_F(StandIn, ObeysScriptLines)
{
    const auto run = [&](const QString& line) { return RunBackendCommand(line, backend, &backend); };
    run("fail show/list status 502 once");
    EXPECT_EQ(Send(Probe).status, 502);
    run("stop");
    EXPECT_EQ(Send(Probe).status, 0);
    run("start");
    run(R"(version 2.0.0 1 "versionDescription=All new")");
    Walk({{Probe}, {"POST version/selectVersion?mobileSystem=Android", "data.versionDescription", "All new"}});
    EXPECT_TRUE(run("requests selectVersion").contains("Android"));

    for (const QString wrong : {"", "dance", "fail show/list badly", "revoke twice"})
        EXPECT_THROW(run(wrong), Error) << qPrintable(wrong);
}
