/*
 * Checks how HTTP requests are sent and how they end, using scripted local servers in place of the
 * backend. A test typically sets a canned response or a handler, sends through the fixture, and
 * then looks at the Outcome with its replies and failures, at the codes announced, or at the
 * requests that the server received. Failures without a complete response carry code -1, others
 * the HTTP status or the code in the reply. Further tests cover redirects, certificates, downloads
 * and the choice of address.
 */
#include "Client.h"

#include "backend/http/HttpRequest.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/CatalogueRecords.h"

#include <QProcess>
#include <QScopedValueRollback>
#include <QSslKey>
#include <QSslServer>

using namespace testing;
using namespace std::chrono_literals;

class Request : public Client {
protected:
    // Sends to url with the token header and returns the collected outcome. Reply picks the type
    // that the body is read into, and with it which bodies count as valid. The callbacks are
    // generic parameters because their types depend on Reply.
    template <typename Reply = ResponseData>
    Outcome<Reply> Send(HttpMethod method = HttpMethod::Get, const std::optional<HttpForm>& form = {})
    {
        return Ask<Reply>([&](auto ok, auto fail) {
            HttpRequest::SendRequest(url, method, form, {{"token", Token}}, ok, fail);
        });
    }

    // Initialised after the Client base, so server already has its address. A test may point it
    // elsewhere before sending.
    QString url = server.Address() + "/path";
};

TEST_F(Request, AnswersThroughOneCallbackAndAnnouncesFailures)
{
    const auto http = [](const char* body, int status = 200) { return ScriptedServer::Http(body, status); };
    const struct {
        QByteArray response;
        std::string failure;
        QList<int> announced;
    } cases[] = {
        {http(R"({"code":0,"data":"x","more":[]})"), "", {}},
        {http(R"({"code":"0","data":5})", 201), "", {}},
        {http(R"({"code":7,"msg":"No"})"), "code:7msg:No", {200}},
        {http("Broken", 500), "code:500msg:Broken", {500}},
        {http("Who?", 401), "code:401msg:Who?", {401}},
        {http("<html>"), "code:200msg:data error:<html>ToType:StringResponse", {200}},
        {http(""), "code:200msg:data error:ToType:StringResponse", {200}},
        {http("[]"), "code:200msg:data error:", {200}},
        {http(R"({"data":"x"})"), "code:200msg:data error:", {200}},
        {http(R"({"code":"fine","data":"x"})"), "code:200msg:data error:", {200}},
        {http(R"({"code":4294967296,"data":"x"})"), "code:200msg:data error:", {200}},
        {http(R"({"code":0,"data":null})"), "code:200msg:data error:", {200}},
        {http("", 304), "code:304msg:data error:", {304}}, // A success, but an empty one.
        {http(R"({"code":0,"data":"x"})").chopped(3), "code:-1msg:Request Fail!", {-1}},
        {"", "code:-1msg:Request Fail!", {-1}},
    };
    // A code may be a number or a numeric string. 4294967296 is 2 to the power of 32, which would
    // pass as 0 if it were cut to 32 bits. The response without its last three bytes is incomplete
    // and the empty one is none at all, so both give -1 instead of a status.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.response.data());
        server.handler = [&](const WireRequest&) { return expected.response; };
        const Outcome outcome = Send<StringResponse>();
        EXPECT_EQ(outcome.Answers(), 1);
        // The bool serves as a count: one reply if no failure is expected, otherwise none. The
        // prefix check below cannot tell this, since any text starts with an empty one.
        EXPECT_EQ(outcome.replies.size(), expected.failure.empty());
        EXPECT_THAT(outcome.failures.join("").toStdString(), StartsWith(expected.failure));
        // Taking the list empties it, so each case sees only its own announcements.
        EXPECT_EQ(std::exchange(announced, {}), expected.announced);
    }
}

TEST_F(Request, ReadsLooselyTypedReplies)
{
    // The number 12 is read into a string, "2" into a number, and true and 1 both into 1; the
    // empty object still counts as a second entry.
    server.Answer(R"({"code":0,"total":"2","data":[{"uuid":12,"isOptFor":true,"subsets":[{"isOptFor":1}]},{}]})");
    const CourseLabelList labels = Send<CourseLabelList>().replies.value(0);
    ASSERT_EQ(labels.data.size(), 2);
    EXPECT_EQ(std::tuple(labels.total, labels.data[0].uuid, labels.data[0].isOptFor), std::tuple(2, "12", 1));
    EXPECT_EQ(labels.data[0].subsets.value(0).isOptFor, 1);

    server.Answer(R"({"code":0})");
    EXPECT_EQ(Send<CourseLabelList>().replies.size(), 1) << "a missing list is an empty one";
    EXPECT_EQ(Send<UserInfo>().failures.size(), 1);
    EXPECT_EQ(Send<SysConfigList>().failures.size(), 1);
    EXPECT_EQ(Send<JLogin>().failures.size(), 1);
}

TEST_F(Request, ASuccessCallbackThatThrowsIsAFailureThatKeepsTheTokenOut)
{
    // The secret in msg must not reach the failure, which is matched in full and holds only the
    // type and the exception's message.
    server.Answer(R"({"code":0,"msg":"new-secret"})");
    const Outcome outcome = Ask([](auto, auto fail) {
        KorvatoWebAPI::Login(
            "1", "2", "3", {}, "", [](const JLogin&) { throw Error("Oops"); }, fail);
    });
    EXPECT_THAT(outcome.failures, ElementsAre("code:200msg:data error:ToType:JLoginOops"));
    EXPECT_THAT(announced, ElementsAre(200));
}

TEST_F(Request, AnUnreadableReplyIsNamedByTheStartOfItsBodyAndAProfileByNoneOfIt)
{
    // Two megabytes that are not JSON, with what must not be repeated far from the start.
    const QByteArray start = "<html><body>Service unavailable";
    const QByteArray large = start + QByteArray(2'000'000, ' ') + "phone 13800138000</body></html>";
    server.handler = [&](const WireRequest&) { return ScriptedServer::Http(large); };
    const QString failure = Send<StringResponse>().failures.value(0);
    EXPECT_TRUE(failure.startsWith("code:200msg:data error:" + start)) << qPrintable(failure.left(200));
    EXPECT_FALSE(failure.contains("13800138000"));
    EXPECT_LT(failure.size(), 400);

    // A start is cut between characters, never inside one.
    constexpr qsizetype DataErrorStart = HttpRequest::DataErrorBodyStart;
    // Letters fill all but one place of the start, then come characters of four UTF-8 bytes: a cut
    // by bytes would split the first of them and decode to a replacement character.
    const QString wide = QString(DataErrorStart - 1, 'a') + QString::fromUcs4(U"\U0001F600", 1).repeated(200);
    server.handler = [&](const WireRequest&) { return ScriptedServer::Http(wide.toUtf8()); };
    const QString cut = Send<StringResponse>().failures.value(0);
    EXPECT_FALSE(cut.contains(QChar::ReplacementCharacter));
    EXPECT_LT(cut.size(), 400);

    // The profile and the login carry personal data: none of their body is repeated, however short.
    server.Answer(R"({"code":0,"data":"Li Wei 13800138000"})");
    for (const QString& profile : {Send<UserInfo>().failures.value(0), Send<JLogin>().failures.value(0)}) {
        EXPECT_TRUE(profile.startsWith("code:200msg:data error:ToType:")) << qPrintable(profile);
        EXPECT_FALSE(profile.contains("13800138000") || profile.contains("Li Wei")) << qPrintable(profile);
    }
}

TEST_F(Request, GoesMultipartForALongTextUnlessItIsAGet)
{
    // The limit counts characters: 256 of these take 768 bytes in UTF-8 and still go urlencoded,
    // while one more makes the form multipart.
    const QString longest(256, u'长');
    Send(HttpMethod::Post, KorvatoWebAPIUtility::CreateForm({"a", longest}));
    Send(HttpMethod::Post, KorvatoWebAPIUtility::CreateForm({"a", "1", "a", longest + 'x'}));
    Send(HttpMethod::Get, KorvatoWebAPIUtility::CreateForm({"a", QString(300, 'x')}));
    // A list with a key left over gives no fields at all, not even a=1.
    Send(HttpMethod::Get, KorvatoWebAPIUtility::CreateForm({"a", "1", "b"}));

    ASSERT_EQ(server.requests.size(), 4);
    EXPECT_EQ(server.requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_TRUE(server.requests[1].headers["content-type"].startsWith("multipart/form-data; boundary="));
    EXPECT_EQ(server.requests[1].body.count("form-data; name=\"a\"\r\n"), 2);
    EXPECT_TRUE(server.requests[1].body.contains("\r\n\r\n" + longest.toUtf8() + "x\r\n--"));
    EXPECT_EQ(server.requests[2].Line(), "GET /path?a=" + QByteArray(300, 'x'));
    EXPECT_EQ(server.requests[3].Line(), "GET /path");
}

TEST_F(Request, EndsWhenAbortedOrTimedOut)
{
    server.handler = [](const WireRequest&) { return std::nullopt; };
    Outcome aborted;
    const RequestHandle handle = HttpRequest::SendRequest(url, HttpMethod::Get, {}, {}, aborted.Ok(), aborted.Fail());
    // The abort has to meet a request that is under way, so wait until the server has it.
    ASSERT_TRUE(StepUntil([&] { return server.requests.size() == 1; }));
    handle.Abort();
    EXPECT_EQ(aborted.Answers(), 0) << "not inside the call";
    Settle();
    // The request has ended by now, so a second abort must not add another failure.
    handle.Abort();

    // Puts the old time-out back at the end of the test.
    const QScopedValueRollback impatient(HttpClient::TimeOut, 50ms);
    EXPECT_THAT(Send().failures, ElementsAre("code:-1msg:Request Fail!"));
    EXPECT_THAT(aborted.failures, ElementsAre("code:-1msg:Request Fail!"));
    EXPECT_THAT(announced, ElementsAre(-1, -1));
}

TEST_F(Request, DrainingWaitsForWhatIsUnderWayAndThenGivesUpTheRest)
{
    server.handler = [](const WireRequest& request) {
        return request.Path() == "/quick" ? std::optional(ScriptedServer::Http("{}")) : std::nullopt;
    };
    Outcome quick, stuck;
    HttpRequest::SendRequest(server.Address() + "/quick", HttpMethod::Get, {}, {}, quick.Ok(), quick.Fail());
    HttpRequest::SendRequest(url, HttpMethod::Get, {}, {}, stuck.Ok(), stuck.Fail());
    ASSERT_TRUE(StepUntil([&] { return server.requests.size() == 2; }));

    // The stuck request never gets a response, so it can end only by being given up.
    HttpClient::Drain(300ms);
    EXPECT_EQ(quick.Answers(), 1) << "what answers within the time is answered";
    EXPECT_THAT(stuck.failures, ElementsAre("code:-1msg:Request Fail!")) << "what does not is given up, and says so";
}

TEST_F(Request, KeepsTheTokenWithinItsOrigin)
{
    ScriptedServer other;
    // Status 307 keeps the method and body, so the POST is repeated at /moved on the same origin,
    // token included. Status 302 turns it into a GET, and the other server listens on another
    // port, which makes it another origin: the token stays behind.
    server.handler = [&](const WireRequest& request) {
        return request.target == "/path"
                 ? ScriptedServer::Http("", 307, "Location: /moved\r\n")
                 : ScriptedServer::Http("", 302, "Location: " + other.Address().toUtf8() + "/away\r\n");
    };
    EXPECT_EQ(Send(HttpMethod::Post, HttpForm{{"a", 1}}).replies.size(), 1);
    ASSERT_THAT(server.Lines(), ElementsAre("POST /path a=1", "POST /moved a=1"));
    EXPECT_EQ(server.requests[1].headers["token"], Token);
    ASSERT_THAT(other.Lines(), ElementsAre("GET /away"));
    EXPECT_FALSE(other.requests[0].headers.contains("token"));

    // A redirect to itself would go on for ever, and a file address is not HTTP; both end as a
    // failure with the redirect's own status.
    for (const QByteArray location : {"/path", "file:///etc/hostname"}) {
        server.handler = [&](const WireRequest&) {
            return ScriptedServer::Http("", 302, "Location: " + location + "\r\n");
        };
        EXPECT_THAT(Send().failures, ElementsAre("code:302msg:")) << location.data();
    }
}

TEST_F(Request, DoesNotTalkToAServerWhoseCertificateIsUnknown)
{
    const QString pem = profile.filePath("server.pem");
    ASSERT_EQ(QProcess::execute("sh", {"-c",
                                       "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -addext "
                                       "subjectAltName=IP:127.0.0.1 -keyout $0 -out $0 2>/dev/null",
                                       pem}),
              0);
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(ReadFile(pem)));
    identity.setPrivateKey(QSslKey(ReadFile(pem), QSsl::Rsa));
    QSslServer secure;
    secure.setSslConfiguration(identity);
    QObject::connect(&secure, &QSslServer::pendingConnectionAvailable, [&] {
        QTcpSocket* const socket = secure.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [socket] { socket->write(ScriptedServer::Http(R"({"code":0})")); });
    });
    // On a new port each time, since a connection keeps the trust that it began with.
    const auto send = [&] {
        secure.close();
        secure.listen(QHostAddress::LocalHost);
        url = QString("https://127.0.0.1:%1/").arg(secure.serverPort());
        return Send();
    };
    EXPECT_THAT(send().failures, ElementsAre("code:-1msg:Request Fail!"));

    // The default configuration is process-wide, so trusting the certificate here reaches the
    // client's next connection.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(send().replies.size(), 1);
}

TEST_F(Request, DownloadsReportTheirProgressAndEndWithTheScene)
{
    QStringList progress;
    const auto download = [&](auto ok, auto fail) {
        HttpRequest::Download(url, HttpMethod::Get, {}, {}, ok, fail, [&](const QString& text) { progress << text; });
        Pass(0.2f);
    };
    server.Answer("bytes");
    EXPECT_THAT(Ask<QByteArray>(download).replies, ElementsAre("bytes"));
    EXPECT_THAT(progress.mid(0, 2), ElementsAre("..", "..."));
    EXPECT_EQ(progress.last(), "Download Scuess");

    server.Answer("Gone", 404);
    EXPECT_THAT(Ask<QByteArray>(download).failures, ElementsAre("code:404msg:Gone"));
    EXPECT_EQ(progress.last(),
              "Request finished Successfully, but the server sent an error. Status Code: 404-Reason Message: Gone");
    EXPECT_THAT(announced, ElementsAre(404));

    // Unlike an aborted request, a download whose scene ends calls back neither way.
    Outcome<QByteArray> late;
    download(late.Ok(), late.Fail());
    ChangeScene();
    Settle();
    Pass(1);
    EXPECT_EQ(late.Answers(), 0);
}

TEST_F(Request, UsesTheFirstEnabledAddressSetForTheWholeRun)
{
    settings.KorvatoWebApiAddrSetting.Addrs = {{false, {}, "a"}, {false, {}, "b"}, {true, {}, "c"}};
    Restart();
    // Index 3 lies past the last of the three sets, and the first enabled one is used.
    KorvatoWebAPISetting::SetWebAddrIndex(3);
    EXPECT_EQ(KorvatoWebAPI::ServeAddress(), "c");
    KorvatoWebAPISetting::SetWebAddrIndex(1);
    EXPECT_EQ(KorvatoWebAPI::ServeAddress(), "c");
    // The address in use stays at c, but GetUsedAddr looks again and follows the index to b.
    EXPECT_EQ(KorvatoWebAPISetting::GetUsedAddr(Deployment().KorvatoWebApiAddrSetting)->ServeAddress, "b");
    // With no set enabled, the first is taken, although the index is still 1.
    EXPECT_EQ(KorvatoWebAPISetting::GetUsedAddr({{{false, {}, "a"}, {false, {}, "b"}}})->ServeAddress, "a");

    // Without an address, a call still ends through its failure callback.
    settings.KorvatoWebApiAddrSetting.Addrs.clear();
    Restart();
    EXPECT_THAT(Ask(KorvatoWebAPI::LoginOut).failures, ElementsAre("code:-1msg:Request Fail!"));
}
