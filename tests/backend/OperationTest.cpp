#include "Client.h"
#include "Operations.h"

#include "backend/records/AccountRecords.h"
#include "backend/records/CourseRecords.h"
#include "backend/records/StatisticsRecords.h"
#include "backend/records/SystemRecords.h"
#include "motion/model/DetectRedis.h"

using namespace testing;
namespace Api = KorvatoWebAPI;

using Operation = Client;

TEST_F(Operation, EachMakesExactlyItsRequest)
{
    QLocale::setDefault(QLocale("ar_EG")); // Digits and a decimal mark of its own.
    // Uploads succeed, so that what follows one is sent too; everything else is refused.
    server.handler = [](const WireRequest& request) {
        return request.Path().contains("/upload") ? ScriptedServer::Http(R"({"code":0,"fileUuId":"file-1"})")
                                                  : ScriptedServer::Http(R"({"code":7,"msg":"Refused"})", 404);
    };
    QSet<QByteArray> paths;
    for (const OperationCase& operation : AllOperations()) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(Ask(operation.call).Answers(), 1);
        ASSERT_EQ(server.requests.size(), operation.then.isEmpty() ? 1 : 2);
        const WireRequest request = server.requests.takeFirst();
        const QByteArray boundary = request.headers["content-type"].split('=').value(1, "BOUNDARY");
        EXPECT_EQ(request.Line().replace(boundary, "BOUNDARY"), operation.request);
        EXPECT_EQ(request.headers.value("token", "none"),
                  operation.header == OperationCase::WithToken ? Token : "none");
        EXPECT_EQ(request.headers["param-sign"], operation.signature);
        if (!operation.then.isEmpty()) {
            const WireRequest next = server.requests.takeFirst();
            EXPECT_EQ(next.Line(), operation.then);
            EXPECT_EQ(next.headers["token"], Token);
        }
        paths << request.Path();
    }
    EXPECT_EQ(paths.size(), 92);
    QLocale::setDefault(QLocale::system());
}

TEST_F(Operation, RefusesLocallyWhatCannotBeSent)
{
    Outcome outcome;
    Api::UpdateUserInfo({}, outcome.Ok(), outcome.Fail());
    Api::UpdateUserSigns(0, 0, 0, 0, outcome.Ok(), outcome.Fail());
    Api::UpdatePostRealName("", outcome.Ok(), outcome.Fail());
    Api::GetUserOrderStatus("..", {}, outcome.Fail());
    Settle();
    EXPECT_THAT(outcome.failures, ElementsAre("code:500msg:User info is null", "code:500msg:User info is null",
                                              "code:500msg:User realName is null", "code:500msg:Not an order: .."));
    EXPECT_THAT(server.requests, IsEmpty());
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Operation, NotesWhenACodeWasAskedFor)
{
    const float start = Time::RealNow();
    Pass(1);
    Api::SendVerificationCode(1, "139", "86", {});
    Pass(1);
    Api::UserReplaceNewMobileVerify2("137", "86", {});
    Pass(1);
    Api::SendVerificationCodeW(0, "86", "139", {});
    EXPECT_FLOAT_EQ(Api::LastSendVerificationCodeTime, start + 1);
    EXPECT_FLOAT_EQ(Api::LastSendVerificationCodeTime2, start + 2);
}

TEST_F(Operation, ReferenceMotionFallsBackOnlyWhereTheOldWayCanHelp)
{
    const auto http = [](const char* body, int status = 200) { return ScriptedServer::Http(body, status); };
    const std::pair<QByteArray, std::string> cases[] = {
        {http(R"({"ssi":"downloaded"})"), "downloaded"},
        {http(R"({"code":0,"data":{"ssi":"wrapped"}})"), "wrapped"},
        {http(""), "posted"},
        {http("", 400), "posted"},
        {http("", 405), "posted"},
        {http("", 500), "posted"},
        {"", "posted"},
        {http("400 405 500", 404), "code:404msg:400 405 500"},
        {http("", 401), "code:401msg:"},
        {http(R"({"ssi":)"), "code:200msg:data error:"},
        {http(R"({"code":9,"msg":"No such video"})"), "code:9msg:No such video"},
    };
    for (const auto& [download, expected] : cases) {
        SCOPED_TRACE(download.data());
        server.handler = [&, &download = download](const WireRequest& request) {
            const bool isFallback =
                request.Line() == "POST /vexo-api/detect/getSSIModel videoUuid=v" && request.headers["token"] == Token;
            return isFallback ? http(R"({"code":0,"data":{"ssi":"posted"}})") : download;
        };
        const Outcome outcome = Ask<SSIResponeData>(std::bind_front(Api::GetSSIModel, "v"));
        ASSERT_EQ(outcome.Answers(), 1);
        const QString answer = outcome.replies.isEmpty() ? outcome.failures[0] : outcome.replies[0].data->ssi;
        EXPECT_THAT(answer.toStdString(), StartsWith(expected));
    }
}

TEST_F(Operation, TheQuestionnaireFlagIsAskedOncePerUser)
{
    server.Answer("", 500);
    EXPECT_EQ(Ask<BoolResponse>(Api::NewEvaluationGet).failures.size(), 1);

    server.Answer(R"({"code":0,"data":true})");
    Outcome<BoolResponse> outcome;
    Api::NewEvaluationGet(outcome.Ok());
    Api::NewEvaluationGet(outcome.Ok());
    Settle();
    Api::NewEvaluationGet(outcome.Ok());
    const auto reply = [](int code, bool flag) {
        return AllOf(Field(&BoolResponse::code, code), Field(&BoolResponse::data, flag));
    };
    EXPECT_THAT(outcome.replies, ElementsAre(reply(200, false), reply(0, true), reply(200, true)));
    EXPECT_EQ(server.requests.size(), 2);

    UserData().ClearUserLoginData();
    server.Answer(R"({"code":0,"data":false})");
    EXPECT_THAT(Ask<BoolResponse>(Api::NewEvaluationGet).replies, ElementsAre(reply(0, false)));
}

TEST_F(Operation, GuideItemsAreFilteredInTheServersOrder)
{
    server.Answer(R"({"code":0,"data":[{"guideType":"b"},{"guideType":"c"},{"guideType":"a"}]})");
    const Outcome outcome = Ask<GuideList>([](auto ok, auto fail) { Api::GuideList(ok, fail, {"a", "b", "a"}); });
    const auto type = [](const char* name) { return Field(&GuideListData::guideType, name); };
    EXPECT_THAT(outcome.replies.value(0).data, ElementsAre(type("b"), type("a"), type("a")));
}

TEST_F(Operation, ChartRowsGetTheirPeriods)
{
    const std::array<QString, 3> cases[] = {
        {"all", "20231", "12-26/01-01 2022-12-26 2023-01-01"},
        {"month", "202405", "2024-05 2024-05-01 2024-06-01"},
        {"day", "20240229", "2024-02-29 2024-02-29 2024-03-01"},
        {"year", "2024", "2024  "},
    };
    for (const auto& [type, key, expected] : cases) {
        server.Answer(R"({"code":0,"rows":[{"createdTime":)" + key.toUtf8() + "}]}");
        const auto ask = std::bind_front(Api::GetRowsData, QDateTime(), QDateTime(), type, "");
        const RowsItem row = Ask<QList<RowsItem>>(ask).replies.value(0).value(0);
        EXPECT_EQ(row.createdTime + ' ' + row.startTime.toString("yyyy-MM-dd") + ' '
                      + row.endTime.toString("yyyy-MM-dd"),
                  expected);
    }
}

TEST_F(Operation, UploadsIgnoreTheCodeButNeedAFile)
{
    const auto upload = [&](const QByteArray& body, int status = 200) {
        server.Answer(body, status);
        return Ask<UploadImgResponeData>(std::bind_front(Api::UploadImage, "a.png", "PNG"));
    };
    EXPECT_EQ(upload(R"({"code":200,"fileUuId":"f"})").replies.value(0).fileUuId, "f");
    EXPECT_EQ(upload(R"({"fileUuId":"f"})").replies.size(), 1);
    EXPECT_EQ(upload(R"({"code":0})").failures.size(), 1);
    EXPECT_EQ(upload("<html>").failures.size(), 1);
    EXPECT_THAT(upload("Too big", 413).failures, ElementsAre("code:413msg:Too big"));
    EXPECT_THAT(announced, IsEmpty());
}

TEST(Records, FormatDurationsAndMoveTheOnlineTime)
{
    const std::pair<QString, QString> durations[] = {
        {"00:05:30", "05'30''"}, {"01:05:30.5", "05'30''"}, {"05:30", "30'00''"},
        {"soon", "soon"},        {"00:61:00", "00:61:00"},  {"", ""},
    };
    for (const auto& [duration, expected] : durations)
        EXPECT_EQ(TKorvatoVideo{.duration = duration}.GetFormatDuration(), expected);

    InsertUserOnlineTime session{"s", "2024-01-31T23:59:58"};
    session.AddOnlineEndTime(5);
    EXPECT_EQ(session.onlineEndTime, "2024-02-01 00:00:03");
}
