#include "StandIn.h"

#include <QCryptographicHash>
#include <QImage>

namespace {

const QString Shop = "/vexo-shop-api/";
const QString Profile = "GET sysConfig/getUserInfoVOByToken";
const QString Ever = "startTime=2000-01-01 00:00:00&endTime=2999-01-01 00:00:00";

QString Login(const QString& area, const QString& number, const QString& code = "1234")
{
    return QString("POST vexo/login?mobileCode=%1&mobile=%2&messageCode=%3&loginEquipment=Android&channelUuid=")
        .arg(area, number, code);
}

QString Play(int score)
{
    return "POST "
           "userVideoPlayLog/save?accuracyScore=80&calorieDevice=12&calorieScore=12&calorieVideo=12&courseUuid=free"
           "&deviceCode=d&difficultyScore=1&isComplete=1&playStyle=1&playTime=90&videoUuid=v1&amountExercise=0.5"
           "&accuracyMap={}&totalScore="
         + QString::number(score);
}

QString Button(const QString& course)
{
    return "POST course/authority/getCourseButtonType?mobileSystem=Android&courseUuid=" + course;
}

} // namespace

TEST_F(StandIn, LogsInAndOutChangesTheNumberAndCancels)
{
    Walk({
        {Login("86", "10000000000", "1235"), "code", "500"},
        {Login("86", "10000000000"), "isFristLogin", "false"},
        {Login("000", "123456"), "isFristLogin", "true"},
        {"GET vexo/sendVerificationCode?type=0&userMobileCode=000&userMobile=123456"},
        {"GET vexo/getALLMobileCode", "data.0.phoneCode", "86"},
        {Profile, "data.userInfo.guide", "0"},
        {"GET user/new/evaluation/get", "data", "false"},
        {"GET vexo/updateUserLoginMobile?newMobile=10000000001&newMobileCode=86&verificationCode=1234", "code", "500"},
        {"GET vexo/userReplaceMobileVerify?verificationCode=1234"},
        {"GET vexo/userReplaceNewMobileVerify?newMobile=123456&newMobileCode=000", "code", "500"},
        {"GET vexo/userReplaceNewMobileVerify?newMobile=10000000001&newMobileCode=86"},
        {"GET vexo/updateUserLoginMobile?newMobile=10000000001&newMobileCode=86&verificationCode=1234"},
        {Login("86", "10000000001"), "isFristLogin", "false"},
        {"POST vexo/loginOut"},
    });
    EXPECT_EQ(Send("GET special/show/list").status, 401);

    token = backend.LogIn("10000000001");
    Walk({{"GET vexo/userLogged?verificationCode=0000", "code", "500"}, {"GET vexo/userLogged?verificationCode=1234"}});
    EXPECT_EQ(Send(Profile).status, 403);
    Walk({{Login("86", "10000000001"), "isFristLogin", "true"}});
}

TEST_F(StandIn, KeepsTheProfile)
{
    backend.Command("users", {{"guide", "1"}, {"questionnaire", "1"}});
    Walk({
        {"GET user/new/evaluation/get", "data", "true"},
        {"GET user/new/evaluation/update"},
        {"GET user/new/evaluation/get", "data", "false"},
        {Profile, "data.userInfo.guide", "1"},
        {"POST user/update/updateGuide"},
        {"POST user/update/updateUserInfo?name=O'Neil %2B 李&sex=1"},
        {"POST user/update/updateUserInfo?name=" + QString(21, 'x'), "code", "500"},
        {"POST user/update/updateUserSigns?weight=70500"},
        {"POST user/update/updateUserSportsSet?setType=1&setValue=0|2|"},
        {"POST user/update/updateUserTarget?weekSportsDays=5"},
        {"POST user/update/updateUserHeartDevice?heartMac=A&heartName=Old"},
        {"POST UserHeartLog/insertHeartDeviceUse?heartMac=B&heartName=New"},
        {"POST cluster/updateUserRealName?realName=Ann"},
        {"POST user/language/setUserLanguage?languageCode=zh-CN"},
        {Profile, "data.userInfo.guide", "0"},
        {Profile, "data.userInfo.checkName", "O'Neil + 李"},
        {Profile, "data.userInfo.sex", "1"},
        {Profile, "data.userSigns.weight", "70500"},
        {Profile, "data.userSportsSetList.0.setValue", "0|2|"},
        {Profile, "data.userTarget.weekSportsDays", "5"},
        {Profile, "data.heartDevice.heartName", "New"},
        {"POST user/give/getUserWeightChange", "data.*.weight", "70500"},
        {"GET cluster/userClusterList", "data.0.clusterName", "晨练俱乐部"},
        {"GET cluster/userList?clusterUuid=morning-club", "data.0.realName", "Ann"},
    });

    const QString online = "POST user/online-time/insertUserOnlineTime?";
    const QString span = Ask(online + "access=1&userUuid=u", "data.uuid");
    Walk({{online + "onlineEndTime=2030-01-02 03:04:05&quit=2&uuid=" + span, "data.onlineEndTime",
           "2030-01-02 03:04:05"}});
}

TEST_F(StandIn, PagesFiltersSortsAndSearchesCourses)
{
    const QString list = "GET course/show/getCourseListByPage?";
    const QString found = "data.*.courseUuid";
    Walk({
        {list + "isAsc=true&pageNum=2&pageSize=2", found, "sold secret"},
        {list + "isAsc=true&pageNum=2&pageSize=2", "totalPage", "3"},
        {list + "isAsc=true&pageNum=4&pageSize=2", found, ""},
        {list + "isAsc=true&pageSize=3&sortColumn=0", found, "member sold free"},
        {list + "isAsc=true&pageSize=3&sortColumn=1", found, "sold free member"},
        {list + "isAsc=false&pageSize=1&sortColumn=2", found, "free"},
        {list + "courseLabelUuid=burn&courseLabelUuid=calm&courseLabelUuid=easy", found, "free member"},
        {list + "courseLabelUuid=unknown", found, ""},
        {list + "courseLabelGroupUuid=yoga", found, "member"},
        {list + "searchTerms=morning HARD", found, "sold"},
        {list + "searchTerms=开合", found, "free"},
        {list + "courseUuid=sold", "data.*.courseShowLabels.*", "Burn Hard"},
        {"GET searchContent/getSearchLogListByUserUuid", "data.userSearchContents.*", "开合 morning HARD"},
        {"POST searchContent/deleteUserSearchLog?userSearchContents="},
        {"GET searchContent/getSearchLogListByUserUuid", "data.userSearchContents.*", ""},
        {"POST course/collect/putCourseCollect?courseUuid=sold"},
        {"GET course/show/getUserCollectCourse?pageNum=1&pageSize=6", "data.*.isCollect", "true"},
        {"POST course/collect/putCourseCollect?courseUuid=sold"},
        {"GET course/show/getUserCollectCourse?pageNum=1&pageSize=6", "total", "0"},
        {"GET special/show/list", "data.*.uuid", "7"},
        {"GET course/show/getHomePageCourse?pageSize=7&specialAreaUuid=7&pageNum=1", found, "free"},
        {"GET course/show/getCourseLabelList", "data.*.uuid", "target level"},
        {"GET course/show/getCourseLabelTargetList", "data.*.uuid", "burn calm"},
        {"GET course/show/getCourseLabelGroupList"},
        {"GET rotation/list?picType=6"},
        {"GET guideConfig/list"},
        {"GET activity/data/getJumpAddressByActivity?activityUuid=week&userUuid=u", "data",
         backend.HttpAddress() + "/pages/activities.html"},
        {"POST courseTransInfo/show/getCourseTransInfo?courseUuid=free", "data.courseInfo.totalDuration", "1.5"},
        {"POST courseTransInfo/show/getCourseTransInfo?courseUuid=none", "code", "500"},
        {"GET zmk/getVideoInfo?videoId=v1", "data.courseInfo.totalCalorie", "12000"},
        {"POST courseTransInfo/show/getVideTransInfoList?videoUuid=v1&videoMode=1", "data.url1280",
         backend.HttpAddress() + "/media/clip.mp4"},
        {"GET detect/getSSIModel?videoUuid=v1", "detectBlockRediss.0.sortNo", "1"},
        {"POST detect/getSSIModel?videoUuid=v1", "data.detectBlockRediss.0.sortNo", "1"},
        {"GET mic/data/recordClickVideo?courseUuid=free&videoUuid=v1"},
    });
}

TEST_F(StandIn, APaidOrderUnlocksItsCourseAndAnUnpaidOneDoesNot)
{
    const QString order =
        Ask("POST " + Shop + "order/getOrderByBuyCourse?buyNumber=1&isOneself=1&courseUuid=sold&mobileSystem=Android",
            "data.orderUuid");
    const QString status = "GET " + Shop + "order/getOrderStatus/" + order + "?orderUuid=" + order;
    Walk({
        {"POST " + Shop + "order/getPayeeInfoList?productType=2&productUuid=sold&mobileSystem=Android",
         "data.0.payeeCode", "AliPay"},
        {"POST " + Shop + "order/getCallingByPayeeUuid?payeeUuid=card&orderUuid=" + order, "data.type", "1"},
        {"POST " + Shop + "aliPay/prePayAndSign?orderUuid=" + order, "data", "orderUuid=" + order + "&amount=9.90"},
        {"POST " + Shop + "ios/getVerifyStatus?receipt=r&orderUuid=" + order, "data.status", "1"},
        {status, "data.payStatus", "1"},
        {"POST /wallet/settle?payStatus=4&orderUuid=" + order},
        {Button("sold"), "type", "3"},
        {"POST /wallet/settle?orderUuid=" + order},
        {status, "data.payStatus", "2"},
        {Button("sold"), "type", "1"},
        {"GET course/show/getUserBuyCourse?pageNum=1&pageSize=6", "data.*.courseUuid", "sold"},
        {"POST " + Shop + "order/getUserOrderRecords", "data.*.actualPayAmount", "9.9"},
    });
    token = backend.LogIn("10000000002");
    Walk({{Button("sold"), "type", "3"}, {status, "code", "500"}});
}

TEST_F(StandIn, MembershipCouponsAndTrialsGiveTheirRightsOnce)
{
    const QString authority = "POST course/authority/getUserCourseAuthorityInfo?courseUuid=trial";
    const QString start = "POST course/authority/verifyUserCourseAuthority?courseUuid=trial&playStyle=0&videoUuid=v";
    const QString coupons = "GET " + Shop + "coupon/getCouponRecordInfoListByUserUuid?pageNum=1&pageSize=6";
    const QString redeem = "GET " + Shop + "coupon/receiveCoupon?redeemCode=";
    Walk({
        {authority, "data.type", "2"},
        {start},
        {authority, "data.type", "3"},
        {start, "code", "500"},
        {Button("secret"), "type", "2"},
        {redeem + "OPEN"},
        {Button("secret"), "type", "1"},
        {redeem + "WRONG", "code", "500"},
        {redeem + "week"},
        {redeem + "WEEK", "code", "500"},
        {Button("member"), "type", "4"},
        {"GET " + Shop + "member/show/selectMemberShowList?mobileSystem=Android", "data.0.uuid", "month"},
        {"GET " + Shop + "member/show/getMemberButtonInfo?memberUuid=month", "data.buttonType", "1"},
        {"GET subscribe/appList"},
    });

    const QString use =
        "GET " + Shop + "coupon/memberCouponUse?couponUuid=1&useUserUuid=" + Ask(coupons, "data.0.uuid");
    const QString settle =
        "POST /wallet/settle?orderUuid="
        + Ask("POST " + Shop
                  + "order/getOrderByBuyMember?buyNumber=1&isOneself=1&memberUuid=month&mobileSystem=Android",
              "data.orderUuid");
    Walk({{use},
          {use, "code", "500"},
          {coupons, "data.0.useState", "1"},
          {Button("member"), "type", "1"},
          {authority, "data.type", "1"},
          {settle},
          {settle},
          {Profile, "data.userMemberRelation.state", "0"}});
    const auto day = [&](const QString& time) {
        return QDate::fromString(Ask(Profile, "data.userMemberRelation." + time).left(10), Qt::ISODate);
    };
    EXPECT_EQ(day("openTime").daysTo(day("expireTime")), 7 + 30);
}

TEST_F(StandIn, TurnsPlayLogsIntoResultsAndStatistics)
{
    Walk({{Play(90), "data.newScoreRecord", "1"}, {Play(70), "data.newScoreRecord", "0"}});
    const QString play = "videoPlayUuid=" + Ask(Play(99), "data.videoPlayUuid");
    Walk({
        {"POST UserHeartLog/insertHeartDevice?exerciseAverage=120&exerciseMax=150&exerciseCal=9&exerciseStage1=0.5"
         "&exerciseStage2=1&exerciseStage3=0&exerciseStage4=0&exerciseStage5=0&exerciseStartTime=2024-05-01 10:00:00"
         "&exerciseStopTime=2024-05-01 10:01:30&"
         + play},
        {R"(POST UserHeartLog/insertVideoHeartPoint?heartNumMap={"00:00:10":"99"}&)" + play},
        {"GET userTransInfo/selectExerciseIntensity?" + play, "data.exerciseMax", "150"},
        {"GET userTransInfo/selectHistoricalData?" + play, "data.heartPointLog.heartNumMap", R"({"00:00:10":"99"})"},
        {"GET userTransInfo/selectSettlement?" + play, "data.playCount", "3"},
        {"GET userTransInfo/selectUserSportsInformation", "data.calorieAll", "36"},
        {"GET userTransInfo/selectUserPlayLog?labelUuid=burn&" + Ever, "data.logList.*.videoName", "Jacks Jacks Jacks"},
        {"GET userTransInfo/selectUserPlayLog?labelUuid=calm&" + Ever, "data.completeNum", "0"},
        {"GET userTransInfo/selectUserMotionGraphics?type=all&labelUuid=&" + Ever, "rows.*.totalCalorie", "36"},
        {"GET userTransInfo/selectUserRank?type=playTime&" + Ever, "data.userRank.total", "5"},
        {"GET userTransInfo/selectVideoRank?videoUuid=v1&" + Ever, "data.userRank.rank", "1"},
        {"GET course/show/getUserHistoryCourse?pageNum=1&pageSize=6", "data.*.courseUuid", "free"},
        {Profile, "data.userStatistics.totalPlayTime", "270"},
    });

    const QString days = "scopeTimeStr=2024-03-01&scopeTimeEnd=2024-03-31";
    for (const QString& picture :
         QStringList{"getSharePictureBySettleIntelligentModelData?" + play, "getSharePictureByUserData?a=b",
                     "getSharePictureByUserHistoryData?" + days, "getSharePictureByUserTimeRankingData?" + days}) {
        const QString encoded = Ask("GET share/" + picture + "&shareKey=k", "data");
        EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(encoded.toUtf8())).isNull()) << qPrintable(picture);
    }

    token = backend.LogIn("10000000002");
    Walk({{"GET userTransInfo/selectSettlement?" + play, "code", "500"}});
}

TEST_F(StandIn, ChecksTheExamSignature)
{
    const QString start = "POST zmk/startExam?stageUuid=s1";
    EXPECT_EQ(Ask(start, "code"), "500");
    EXPECT_EQ(At(Send(start, {{"PARAM-SIGN", "caa1519448f93abc044007690f493137"}}).Json(), "code"), "500");
    const QString key = At(Send(start, {{"PARAM-SIGN", "caa1519448f93abc044007690f493136"}}).Json(), "data");

    const QByteArray text = "examKey=" + key.toUtf8() + "&examVideoOssUuid=&score=90&stageUuid=s1&TESTKEY123";
    const auto save = [&](const QString& score) {
        return Send("POST zmk/saveExamResult?score=" + score + "&stageUuid=s1&examKey=" + key + "&examVideoOssUuid=",
                    {{"PARAM-SIGN", QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex()}})
            .Json();
    };
    EXPECT_EQ(At(save("100"), "code"), "500");
    EXPECT_EQ(At(save("90"), "data.examStatus"), "1");
    EXPECT_EQ(At(save("90"), "code"), "500") << "an exam key serves once";
}

TEST_F(StandIn, DeliversMessagesAndHelp)
{
    const QString categories = "GET user/message/selectUserMessageTypeListByPage?pageNum=1&pageSize=6";
    backend.Command("message", {{"title", "Hello"}, {"content", "<p>Hi</p>"}});
    const QString message =
        Ask("GET user/message/selectUserMessageListByPage?messageTypeUuid=system&pageNum=1&pageSize=6",
            "data.0.messageUuid");
    Walk({
        {categories, "data.0.unreadMessageNumber", "2"},
        {"GET user/message/getUserMessageDetail?messageTaskUuid=" + message, "data.content", "<p>Hi</p>"},
        {"POST user/message/updateUserMessageReadState?messageTaskUuids=" + message},
        {categories, "data.0.unreadMessageNumber", "1"},
        {"GET sysConfig/getFaqTypeList", "data.*.typeId", "1 2 3"},
        {"GET sysConfig/getFaqInfoList?fqType=2", "data.*.fqTitle",
         "User Agreement Privacy Policy Membership Agreement"},
        {"GET feedback/getFeedbackTypeList", "data.0.uuid", "courses"},
        {"GET feedback/saveFeedbackUserRecord?detail=a%26b %2B 100%25&linkmanName=&phone=&typeUuid=idea"},
        {"GET mic/data/recordSkipWebPage"},
        {"GET version/list", "data.0.versionNo", "1.0.0"},
    });
    EXPECT_EQ(At(backend.Table("feedback"), "0.detail"), "a&b + 100%");
}

TEST_F(StandIn, ServesTheConfigurationWithItsDictionariesAndPages)
{
    backend.Configure("ReviewMode", "1");
    backend.Configure("DisplayOffer", std::nullopt);
    token.clear();
    QMap<QString, QString> values;
    for (const QJsonValue entry : Send("GET sysConfig/getSysConfigList").Json().value("data").toArray())
        values.insert(At(entry, "configKey"), At(entry, "configValue"));
    const auto record = [&](const QString& key) { return QJsonDocument::fromJson(values[key].toUtf8()).object(); };

    EXPECT_EQ(values["ReviewMode"], "1");
    EXPECT_FALSE(values.contains("DisplayOffer"));
    EXPECT_EQ(At(record("language_list"), "Language.*.abb"), "en-US zh-CN");
    EXPECT_EQ(At(record("Localization_zh-CN"), "see more"), "查看更多");
    EXPECT_EQ(At(record("AreaCity"), "Provinces.0.Citys.0"), "东城区");
    EXPECT_EQ(At(record("AreaCity"), "Provinces.2.Citys.0"), "石家庄市");
    const QUrl picture(At(record("SportPurpose"), "sportPurposeItems.0.bgUrl"));
    EXPECT_FALSE(QImage::fromData(Send("GET " + picture.path()).body).isNull());

    const QStringList pages = values.keys().filter("h5_");
    EXPECT_EQ(pages.size(), 9);
    for (const QString& key : pages) {
        for (const QString suffix : {"", "_", "_en-US", "_zh-CN", "_th-TH"}) {
            const QString page = Send("GET " + QUrl(values[key]).path().replace(".html", suffix + ".html")).body;
            EXPECT_TRUE(page.contains(suffix == "_zh-CN" ? R"(lang="zh-CN")" : R"(lang="en")"))
                << qPrintable(key + suffix);
        }
    }

    const QString version = "POST version/selectVersion?mobileSystem=Android";
    backend.OfferUpdate("2.0.0", true);
    Walk({{version, "data.versionNo", "2.0.0"}, {version, "data.updateType", "0"}});
}

TEST_F(StandIn, PagesTheGroupsAndRanksACrowdWithTheTimesOfTheirRuns)
{
    const QString groups = "GET cluster/userClusterList?pageSize=6&pageNum=";
    const QString ranking = "GET userTransInfo/selectUserRank?type=playTime&" + Ever;
    Walk({
        {groups + "1", "totalPage", "2"},
        {groups + "1", "data.0.clusterUuid", "morning-club"},
        {groups + "2", "data.*.clusterUuid", "evening-stretch design-team"},
        {groups + "2", "total", "8"},
        // The user and the group's other members.
        {"GET cluster/userList?clusterUuid=morning-club", "total", "8"},
        {"GET cluster/userList?clusterUuid=northwind", "total", "9"},
        {"GET cluster/userList?clusterUuid=class-3", "total", "12"},
        {ranking, "data.userRankList.99.rank", "100"},
        {ranking, "data.userRank.rank", "0"},
        // Two minutes: behind the five named athletes and the 99 of the crowd who trained longer.
        {Play(60)},
        {ranking, "data.userRank.total", "2"},
        {ranking, "data.userRank.rank", "105"},
    });
    // 100-nanosecond ticks since the year 1: a run of today lies beyond those of 2020-01-01.
    for (const char* entry : {"0", "99"})
        EXPECT_GT(Ask(ranking, QString("data.userRankList.%1.DataTime").arg(entry)).toLongLong(),
                  637'134'336'000'000'000LL);
}
