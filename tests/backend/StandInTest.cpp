/*
 * Drives the client through a whole user's life against a real backend, with the scripted server
 * passing requests on and keeping the replies. The steps share one account and build on each
 * other: a login comes first, and names, plays, orders and messages made or found by one call are
 * used by later ones. The second test then replays the kept replies in damaged form and checks
 * that an operation still calls back exactly once.
 */
#include "Client.h"
#include "Operations.h"

#include "backend/http/HttpClient.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/CatalogueRecords.h"
#include "backend/records/CourseRecords.h"
#include "backend/records/ExamRecords.h"
#include "backend/records/GroupRecords.h"
#include "backend/records/MessageRecords.h"
#include "backend/records/ResultRecords.h"
#include "backend/records/ShopRecords.h"
#include "backend/records/StatisticsRecords.h"
#include "backend/records/SystemRecords.h"
#include "motion/model/DetectRedis.h"
#include "motion/model/TKorvatoUserVideoPlayLog.h"
#include "tests/support/TestBackend.h"

#include <QBuffer>
#include <QRegularExpression>

#include <random>

using namespace testing;
namespace Api = KorvatoWebAPI;

/// The reply to an operation that has to succeed.
#define REPLY(Record, operation, ...)                                                                                  \
    Succeed<Record>(#operation, [&](auto ok, auto fail) { Api::operation(__VA_ARGS__ __VA_OPT__(, ) ok, fail); })
// For operations whose reply carries nothing worth checking. The first argument is the operation's
// name, the rest are its own arguments, and REPLY adds the two callbacks.
#define DO(...) REPLY(ResponseData, __VA_ARGS__)

/// The client and korvato-backend were written apart, so each checks the other. The scripted server stands between them
/// and keeps the last reply to each path.
class WithStandIn : public Client {
protected:
    WithStandIn()
    {
        server.handler = [this](const WireRequest& request) {
            BackendControl::Headers headers = request.headers;
            // Only these three headers are passed on. The others, such as content-length, belong
            // to the connection between client and scripted server. The names can be compared
            // directly because Serve has put them in lower case.
            headers.removeIf([](const auto& header) {
                return !QByteArrayList{"token", "param-sign", "content-type"}.contains(header.key());
            });
            const BackendControl::Reply reply = backend.SendBody(request.method, request.target, request.body, headers);
            EXPECT_EQ(reply.status, 200) << request.Line().data() << '\n' << reply.body.data();
            // A later reply to the same key replaces the earlier one, so an order's status, for
            // example, is kept as it was after payment.
            replies[KeyOf(request)] = reply.body;
            return ScriptedServer::Http(reply.body, reply.status);
        };
    }

    static QString KeyOf(const WireRequest& request)
    {
        // The order's id is part of this path. The lookbehind keeps the name and drops what
        // follows, so "getOrderStatus/abc" ends up as "getOrderStatus" and the kept reply is found
        // again for an order with another id.
        return QString(request.Path()).remove(QRegularExpression("(?<=getOrderStatus)/.*"));
    }

    template <typename Reply>
    Reply Succeed(const char* name, const auto& operation)
    {
        // When no reply came, value(0) gives a default-constructed record, so the test reports the
        // failure by name and goes on instead of reading past the end of the list.
        const Outcome outcome = Ask<Reply>(operation);
        EXPECT_THAT(outcome.failures, IsEmpty()) << name;
        return outcome.replies.value(0);
    }

    void LogIn(const QString& number)
    {
        // The code has to be requested before the login that presents it.
        REPLY(SendVerificationCode, SendVerificationCodeW, 0, "86", number);
        // The login reply carries the token in msg. It has to be stored before the profile is
        // loaded, as that load is made for the user it names.
        UserData().SetUserLoginData({REPLY(JLogin, Login, number, "1234", "86", {}, "").msg});
        UserData().InitUserData();
        Settle();
    }

    void StartUp();
    void EditTheProfile();
    void Browse();
    void Train();
    void Shop();
    void MeetOthers();
    void Leave();

    void UseEverything()
    {
        // The order matters. StartUp logs in, EditTheProfile saves the name "Ann" that MeetOthers
        // and Leave look for, Train reads the button of the course "sold" before Shop buys it, and
        // Leave changes the number and logs out.
        for (const auto step : {&WithStandIn::StartUp, &WithStandIn::EditTheProfile, &WithStandIn::Browse,
                                &WithStandIn::Train, &WithStandIn::Shop, &WithStandIn::MeetOthers, &WithStandIn::Leave})
            (this->*step)();
    }

    TestBackend backend{{"--catalogue", SourcePath("tests/demo/catalogue/catalogue.json")}};
    QMap<QString, QByteArray> replies;
    // Two days to either side of now keep a play saved during the run inside the period, even when
    // midnight passes meanwhile.
    const QDateTime from = QDateTime::currentDateTime().addDays(-2);
    const QDateTime to = QDateTime::currentDateTime().addDays(2);
};

void WithStandIn::StartUp()
{
    EXPECT_EQ(REPLY(CheckVersion, SelectVersion).data.versionNo, "1.0.0");
    // The language is stored before the configuration is loaded, because that load picks the texts
    // by it. The English text for "Eggs" is checked below.
    UserData().SetLocalAbbData("en-US");
    UserData().InitSysConfigta();
    LogIn("13900001111");
    EXPECT_EQ(GameEntry::GetLocalText("Eggs"), "eggs");
    EXPECT_THAT(UserData().GetSysAreaCitys().Provinces.value(0).Citys, Not(IsEmpty()));
    EXPECT_THAT(UserData().GetSysExperienceSports().ExperienceNames, Not(IsEmpty()));
    EXPECT_THAT(UserData().GetSysDontMoveParts().PartNames, Not(IsEmpty()));

    REPLY(VersionList, VersionList);
    EXPECT_EQ(REPLY(AreaCodeData, GetALLMobileCode).data.value(0).phoneCode, "86");
    const int topic = REPLY(FaqTypeList, GetFaqTypeList).data.value(0).typeId;
    EXPECT_NE(REPLY(FaqInfoList, GetFaqInfoList, QString::number(topic)).data.value(0).fqDesc, "");
    REPLY(GuideList, GuideLists);
    DO(UpdateGuide);
    REPLY(BoolResponse, NewEvaluationGet);
    DO(EvaluationUpdate);

    const QString user = UserData().GetUserInfo().userInfo.uuid;
    // The opening reply returns the session's record. Its uuid and its end time, which is set on
    // this local copy, are what the closing request sends back.
    InsertUserOnlineTime session =
        REPLY(InsertUserOnlineTimeOpenResponse, InsertUserOnlineTimeOpen, "1", user).data.value();
    session.AddOnlineEndTime(5);
    REPLY(InsertUserOnlineTimeOpenResponse, InsertUserOnlineTimeQuit, session.onlineEndTime, "2", session.uuid);
}

void WithStandIn::EditTheProfile()
{
    QBuffer picture;
    // The picture's content is of no interest, only that it is a valid PNG. QImage::save opens the
    // closed buffer by itself, and the bytes are then in picture.data().
    QImage(2, 2, QImage::Format_Mono).scaled(8, 8).save(&picture, "PNG");
    int realNames = 0;
    UserDataConfigComponent& user = UserData();
    // The lambda refers to a local counter while the service lives on after this function, hence
    // the disconnect further down.
    const auto counting = QObject::connect(&user, &UserDataConfigComponent::SaveRealNameSuccess, [&] { ++realNames; });
    user.SaveUserIcon(picture.data());
    // The icon's address is known only once the upload has been answered, so the events have to
    // run before it is read.
    Settle();
    const QString icon = user.GetUserIcon();
    // A blank, a plus sign and a character outside ASCII: a form that is not encoded properly
    // would change them, for instance turn the plus into a blank.
    user.SaveNickName("小 A+");
    user.SaveRealName("Ann");
    user.SaveSex(1);
    user.SaveBirthday({1990, 5, 6});
    user.SaveArea("A-B");
    user.SaveHeight(1700);
    user.SaveWeight(60500);
    user.SaveTargetWeek(4);
    user.SaveTargetCalories(900);
    user.SaveExperienceSports(1);
    user.SaveSportPurpose({0, 2});
    user.SaveDontMoveParts({1});
    DO(UpdateUserHeartDevice, "00:11", "Belt");
    // The savers also change the local profile. Loading it anew from the backend makes the checks
    // below compare what was stored there, not what the client remembered.
    user.SetUserinfo(REPLY(UserInfo, GetUserInfoVOByToken));
    QObject::disconnect(counting);

    EXPECT_TRUE(icon.startsWith("http://"));
    EXPECT_THAT(std::tuple(user.GetUserIcon(), user.GetNickName(), user.GetRealName(), realNames, user.GetArea()),
                FieldsAre(icon, "小 A+", "Ann", 1, "A-B"));
    EXPECT_THAT(std::pair(user.GetSex(), user.GetBirthday()),
                Pair(FieldsAre(1, true), FieldsAre(QDate(1990, 5, 6), true)));
    EXPECT_THAT(std::tuple(user.GetHeight(), user.GetWeight(), user.GetTargetWeek(), user.GetTargetCalories()),
                FieldsAre(1700, 60500, 4, 900));
    // Purposes are saved by index but read back as uuids, so only their number is compared here.
    // The parts come back as the indices that were saved.
    EXPECT_THAT(std::tuple(user.GetExperienceSports(), user.GetSportPurposeUUIDs(), user.GetDontMoveParts()),
                FieldsAre(1, SizeIs(2), ElementsAre(1)));
    EXPECT_EQ(user.GetUserInfo().heartDevice.heartName, "Belt");
    EXPECT_THAT(REPLY(UserWeightChange, GetUserWeightChange).data, Contains(Field(&UserWeight::weight, 60500)));
}

void WithStandIn::Browse()
{
    // Matches a list of exactly one course with this uuid, so a filter that lets further courses
    // through fails as well. The uuids come from the demo catalogue.
    const auto only = [](const char* uuid) { return ElementsAre(Field(&CourseToShowInfo::courseUuid, uuid)); };
    EXPECT_EQ(REPLY(JHomePageList, ShowHomePageList).data.value(0).areaEnglishName, "Popular");
    EXPECT_THAT(REPLY(CourseToShowListInfo, GetHomePageCourse, 7, "7", 1).data, only("free"));
    REPLY(JRotationList, RotationList, 1);
    REPLY(CourseLabelGroupListInfo, GetCourseLabelGroupList);
    EXPECT_EQ(REPLY(CourseLabelList, GetCourseLabelList, "").data.value(0).subsets.value(1).codeName, "Calm");
    EXPECT_EQ(REPLY(CourseLabelTargetList, GetCourseLabelTargetList).data.value(0).uuid, "burn");
    EXPECT_THAT(REPLY(CourseToShowListInfo, GetCourseListByCourseLabeslUuid, 6, 1, 1, {"hard"}).data, only("sold"));
    EXPECT_THAT(REPLY(CourseToShowListInfo, GetCourseToShowInfoFormCourseUuid, "trial").data, only("trial"));
    // The search also leaves an entry in the user's search log, which the next request reads and
    // the one after it deletes.
    EXPECT_THAT(REPLY(CourseToShowListInfo, GetCourseListBySearchTerms, 6, 1, "Morning J").data, only("free"));
    EXPECT_THAT(REPLY(CUserSearchLogList, GetUserSearchLog).data.userSearchContents, ElementsAre("Morning J"));
    Api::DeleteAllUserSearchLog();
    DO(CourseCollect, "member");
    EXPECT_THAT(REPLY(CourseToShowListInfo, GetUserCollectCourse, 1, 6).data, only("member"));
    EXPECT_TRUE(REPLY(StringResponse, GetJumpAddressByActivity, "week").data.endsWith("activities.html"));
    DO(RecordSkipWebPage);
}

void WithStandIn::Train()
{
    // One minute and thirty seconds, the form a length of 90 seconds takes.
    EXPECT_EQ(REPLY(CourseDetailsResponseData, GetCourseTransInfo, "free").data.videoList.value(0).GetFormatDuration(),
              "01'30''");
    EXPECT_EQ(REPLY(CourseDetailsResponseData, GetVideoTransInfo, "v1").data.courseInfo.uuid, "free");
    EXPECT_EQ(REPLY(CourseButtonType, GetCourseButtonType, "sold").type, "3");
    EXPECT_LT(REPLY(CourseAuthorityInfo, GetUserCourseAuthorityInfo, "free").data.type, 2);
    DO(RecordClickVideo, "free", "v1");
    DO(VerifyUserCourseAuthority, "free", "v1", "1");
    EXPECT_TRUE(REPLY(CourseVideoUrls, GetVideUrls, "v1", Api::VideoURLsType::Smart).data.url1280.endsWith("clip.mp4"));
    // Pointee fails on a null pointer, so a model that could not be read shows as a failed check
    // and not as a crash.
    EXPECT_THAT(REPLY(SSIResponeData, GetSSIModel, "v1").data,
                Pointee(Field(&DetectRedis::detectBlockRediss, SizeIs(1))));

    // So many points that the form goes multipart.
    QMap<QString, QString> points;
    // The keys run in steps of ten seconds from "00:00:00" to "00:04:50", the last being 29 * 10 =
    // 290 seconds. They are all different, so the map holds 30 points.
    for (int step = 0; step < 30; ++step)
        points[QTime(0, 0).addSecs(step * 10).toString()] = "100";
    // The figures are looked for again below: 85 as the total score and in the video's ranking, 12
    // as the calories of the totals and rows. The name hides the fixture's own log inside this
    // function.
    const TKorvatoUserVideoPlayLog log{"v1", "free", "1", 90, "deviceCode", 12, 70, 80, 12, 12, 85, "1", "0.5", "{}"};
    // This uuid ties the heart points, the device record and the settlement queries to the play,
    // so the log has to be saved first.
    const QString play = REPLY(SaveLogData, SaveLog, log).data.videoPlayUuid;
    DO(InsertHeartDeviceUse, "00:11", "Belt");
    DO(InsertHeartPoint, play, points);
    DO(InsertHeartDevice, play, 100, 150, 12, "0.5", "1", "0", "0", "0", from, to);

    EXPECT_EQ(REPLY(SelectSettlement, SelectSettlement, play).data.totalScore, "85");
    EXPECT_EQ(REPLY(SelectExerciseIntensity, SelectExerciseIntensity, play).data.exerciseMax, "150");
    // The map is compared as text. That works because QMap keeps its keys sorted, so the same
    // points give the same JSON whatever order they were added in.
    EXPECT_EQ(REPLY(selectHistoricalData, SelectHistoricalData, play).data.heartPointLog.heartNumMap,
              Json::ToText(points));
    EXPECT_EQ(REPLY(CourseToShowListInfo, GetUserHistoryCourse, 1, 6).total, 1);
    EXPECT_EQ(REPLY(SelectUserSportsInformation, UserInformation).data.calorieAll, 12);
    EXPECT_EQ(REPLY(SelectUserPlayLog, SelectUserPlayLog, from, to, "").data.logList.value(0).uuid, play);
    for (const char* type : {"day", "month", "all"}) {
        const RowsItem row = REPLY(QList<RowsItem>, GetRowsData, from, to, type, "").value(0);
        EXPECT_EQ(row.totalCalorie, 12) << type;
        // The row only has to overlap the period. A month, for instance, may begin before from and
        // end after to and still contain the play.
        EXPECT_TRUE(row.startTime <= to && row.endTime >= from) << type;
    }
    EXPECT_GT(REPLY(SelectUserRank, SelectUserRank, from, to, "playTime").data.userRank.rank, 0);
    EXPECT_EQ(REPLY(SelectUserRank, SelectVideoRank, from, to, "v1").data.userRank.total, 85);

    // The list is built before the loop starts, so all four requests have been made by then. Each
    // picture arrives as base64 text, and a null QImage would mean that it is not a readable
    // image.
    for (const ImageResponseData& picture :
         {REPLY(ImageResponseData, SharePictureBySettleIntelligentModelData, play, "key"),
          REPLY(ImageResponseData, SharePictureByUserData),
          REPLY(ImageResponseData, SharePictureByUserHistoryData, from, to),
          REPLY(ImageResponseData, SharePictureByUserTimeRankingData, from, to)})
        EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(picture.data.toLatin1())).isNull());

    // The exam is saved with two values from earlier replies: the key given at its start and the
    // uuid of the uploaded clip.
    const QString examKey = REPLY(StartExam, GetStartExam, "s1").data;
    const QString clip = REPLY(UploadVideoResponeData, UploadVideo, "clip", "MP4").fileUuId;
    EXPECT_EQ(REPLY(GetExamResult, SaveExam, 90, "s1", examKey, clip).data.score, 90);
}

void WithStandIn::Shop()
{
    const SelectMemberShowListData plan = REPLY(SelectMemberShowList, SelectMemberShowList).data.value(0);
    EXPECT_EQ(REPLY(MemberButtonResponse, GetMemberButtonInfo, plan.uuid).data.buttonType, "1");
    const QString channel = REPLY(PaymentMethodResponse, GetPayeeInfoList, "1", plan.uuid).data.value(0).uuid;
    EXPECT_EQ(REPLY(OrderByBuyMemberResponse, GetOrderByBuyMember, plan.uuid, true).data.payAmount, plan.price);

    // The order stays unpaid, with status "1", until the settlement below, and the payment calls
    // in between need its uuid.
    const QString order = REPLY(OrderByBuyMemberResponse, GetOrderByBuyCourse, "sold", true).data.orderUuid;
    EXPECT_NE(REPLY(GetCallingByPayeeUuid, GetCallingByPayeeUuid, order, channel).data.type, "");
    EXPECT_NE(REPLY(PrePayAndSign, AliPay, order).data, "");
    EXPECT_EQ(REPLY(OrderStatusResponse, GetUserOrderStatus, order).data.value().payStatus, "1");
    // Sent straight to the backend, past the scripted server, since the payment is not something
    // the client does. It therefore adds no entry to replies.
    backend.Send("POST", "/wallet/settle", {{"orderUuid", order}});
    EXPECT_EQ(REPLY(OrderStatusResponse, GetUserOrderStatus, order).data.value().payStatus, "2");
    EXPECT_NE(REPLY(VerifyStatusResponse, GetVerifyStatus, order, "receipt").data.status, "");
    // The comparison is exact and needs the float literal: 9.9 as a double is a slightly different
    // number.
    EXPECT_EQ(REPLY(PayOrderProductInfoResponse, GetUserOrderRecords).data.value(0).actualPayAmount, 9.9f);
    EXPECT_EQ(REPLY(CourseToShowListInfo, GetUserBuyCourse, 1, 6).data.value(0).courseUuid, "sold");

    DO(ReceiveCoupon, "WEEK");
    // Receiving the coupon creates a record, and it is that record's type and uuid that redeem it.
    // The profile is then fetched afresh to see the membership.
    const auto coupon = REPLY(GetCouponRecordInfoListByUserUuid, GetCouponRecordInfoListByUserUuid, 1, 6).data.value(0);
    DO(MemberCouponUse, coupon.couponType, coupon.uuid);
    EXPECT_TRUE(REPLY(UserInfo, GetUserInfoVOByToken).data.userMemberRelation.IsMember());
    REPLY(SubscribeAppList, SubscribeAppList);
}

void WithStandIn::MeetOthers()
{
    const QString group = REPLY(GroupToShowListInfo, GetGroupList).data.value(0).clusterUuid;
    // The member list shows the real name that EditTheProfile saved, so this fails if that step is
    // left out.
    EXPECT_THAT(REPLY(GroupMember, GetGroupMemberList, group).data, Contains(Field(&GroupMemberInfo::realName, "Ann")));

    const UserMessageType type = REPLY(UserMessageTypeListVO, SelectUserMessageTypeListByPage, 1, 6).data.value(0);
    const QString message =
        REPLY(UserMessageListVO, SelectUserMessageListByPage, type.messageTypeUuid, 1, 6).data.value(0).messageUuid;
    EXPECT_NE(REPLY(UserMessageDetailVO, GetUserMessageDetail, message).data.content, "");
    Api::UpdateUserMessageReadState(message);
    // The update is sent without callbacks. Its request has to be through before the unread number
    // is asked for again, which must then be lower by exactly one.
    Settle();
    EXPECT_EQ(REPLY(UserMessageTypeListVO, SelectUserMessageTypeListByPage, 1, 6).data.value(0).unreadMessageNumber,
              type.unreadMessageNumber - 1);

    const QString topic = REPLY(FeedbackTypeList, GetFeedbackTypeList).data.value(0).uuid;
    // The ampersand would start a new form field if the text were sent unescaped.
    DO(PullFeedbackTypeList, "More yoga & stretching", "Ann", "139", {}, {topic});
}

void WithStandIn::Leave()
{
    // The number changes in four steps that need this order: a code to the old number, its check,
    // a code to the new number, and the change itself with that second code.
    DO(SendVerificationCode, VerificationCodeType::ChangePhoneNumber, "13900001111", "86");
    DO(UserReplaceMobileVerify1, "1234");
    DO(UserReplaceNewMobileVerify2, "13700002222", "86");
    DO(UpdateUserLoginMobile3, "13700002222", "86", "1234");
    DO(LoginOut);
    // Logging in with the new number and finding "Ann" shows that the same account was kept and no
    // new one was made.
    LogIn("13700002222");
    EXPECT_EQ(UserData().GetRealName(), "Ann");
    DO(UserLogout, "1234");
}

TEST_F(WithStandIn, EveryOperationSucceeds)
{
    UseEverything();
    // The keys are paths without their query, so repeated calls add nothing. The number changes
    // when a step starts or stops using a path.
    EXPECT_EQ(replies.size(), 92);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(log.Contains(UserData().GetUserLoginData()->token));
}

TEST_F(WithStandIn, DamagedRepliesAreAnsweredExactlyOnce)
{
    UseEverything();
    // The seed is fixed, so the generator yields the same sequence in each run and a failure can
    // be repeated as long as the requests come in the same order.
    std::mt19937 random(2024);
    // Gives a number from 0 to limit - 1, so limit must not be 0. An unknown path would give an
    // empty body and break that, which is why UseEverything has to reach the paths that are
    // replayed.
    const auto below = [&](qsizetype limit) { return qsizetype(random() % limit); };
    // Stand for the wrong kind, an empty value or a number out of range: 99999999999 does not fit
    // 32 bits, and 1e99 fits no integer type.
    const QByteArrayList values = {"null", "[]",    "{}", "[[{}],null]", "true",
                                   "\"\"", "\"x\"", "-1", "1e99",        "99999999999"};
    // Finds a string without escapes, a number, or a list or object with no other of its kind
    // inside, directly after a colon. In {"code":0,"data":{"a":1}} it can hit 0, {"a":1} or 1. A
    // blank after the colon would prevent a match, so it relies on compact JSON.
    const QRegularExpression value(R"((?<=:)("[^"\\]*"|[-\d.]+|\[[^\[\]]*\]|\{[^{}]*\}))");

    bool truncates = false;
    server.handler = [&](const WireRequest& request) {
        QByteArray body = replies.value(KeyOf(request));
        // Keeps at least one byte and always loses the last closing brace, so the object can never
        // be complete. Of {"code":0}, where that brace is at index 9, between 1 and 9 bytes
        // remain.
        if (truncates)
            return ScriptedServer::Http(body.left(1 + below(body.lastIndexOf('}'))));
        // In about a quarter of the other replies a single byte is replaced, which can spoil the
        // JSON, the UTF-8 or just one value.
        if (below(4) == 0) {
            const qsizetype at = below(body.size());
            return ScriptedServer::Http(body.replace(at, 1, QByteArray(1, char(random()))));
        }
        // Still JSON, but with values of the wrong kind.
        QString text = body;
        // Makes one to four attempts. Each searches from a random place and changes nothing if no
        // value follows; a later one may also hit what an earlier one put in.
        for (qsizetype count = 1 + below(4); count > 0; --count) {
            if (const auto found = value.match(text, below(text.size())); found.hasMatch())
                text.replace(found.capturedStart(), found.capturedLength(), values[below(values.size())]);
        }
        return ScriptedServer::Http(text.toUtf8());
    };

    for (int round = 0; round < 40; ++round) {
        // Rounds 0, 4, 8 and so on up to 36 cut the replies short, ten of the 40. The others use
        // the two milder kinds of damage.
        truncates = round % 4 == 0;
        for (const OperationCase& operation : AllOperations()) {
            Api::ForgetUser();
            Outcome outcome;
            operation.call(outcome.Ok(), outcome.Fail());
            // An answer that is there before Settle did not wait for the server's reply. Such an
            // operation is exempt from the truncation check below.
            const bool takesCallbacks = outcome.Answers() == 0;
            Settle();
            if (outcome.Answers() == 0)
                Pass(0.1f); // A download is polled.
            // No answer would leave the caller waiting for ever, and a second one would run its
            // continuation twice.
            ASSERT_EQ(outcome.Answers(), 1) << operation.name;
            // A reply that was cut short has to end in the failure callback, never in a record
            // that is only partly filled.
            ASSERT_TRUE(!truncates || !takesCallbacks || outcome.replies.isEmpty()) << operation.name;
        }
        // These loads get damaged replies too. Nothing is checked about them, but they must get
        // through, and the next round starts from whatever they left behind.
        UserData().InitSysConfigta();
        UserData().InitUserData();
        Settle();
        server.requests.clear();
    }
}
