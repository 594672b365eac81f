#include "Client.h"

#include "backend/analytics/Analytics.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/analytics/BuriedPoint.h"
#include "backend/analytics/Reporters.h"
#include "backend/analytics/UniversalPageButton.h"

#include <QRegularExpression>

using namespace testing;

class Reporting : public Client {
protected:
    static Analytics& Service() { return Devices::Get<Analytics>(); }

    /// The records that have arrived since the last call, as they were written, less their time.
    QStringList Delivered(float seconds = 1.1f)
    {
        Settle();
        Pass(seconds);
        Settle();
        QStringList records;
        for (const WireRequest& request : std::exchange(server.requests, {})) {
            if (request.target == "/analytics?project=test") {
                EXPECT_TRUE(QJsonDocument::fromJson(request.body).isArray());
                const QString list =
                    QString(request.body.mid(1).chopped(1)).remove(QRegularExpression(R"("time":"[^"]+",)"));
                records += list.split(QRegularExpression(R"((?<=\}\}),)"));
            }
        }
        return records;
    }

    /// An event's name, and the keys of its properties in order.
    QString Shape(const std::function<void()>& send)
    {
        send();
        const QString record = Delivered().join("");
        QStringList words{QJsonDocument::fromJson(record.toUtf8())["event"].toString()};
        for (const auto& key : QRegularExpression(R"re("(\w+)":)re").globalMatch(record.section("\"properties\":", 1)))
            words << key.captured(1);
        return words.join(' ');
    }

    static auto Has(const char* text)
    {
        return ResultOf([](const QString& record) { return record.toStdString(); }, HasSubstr(text));
    }
};

TEST_F(Reporting, SendsNothingBeforeConsentOrWithoutAnAddress)
{
    GameBPM::GameClick();
    EXPECT_THAT(Delivered(), IsEmpty());
    Service().Start();
    EXPECT_THAT(Delivered(), IsEmpty()) << "nor is it sent afterwards";

    Preferences::Instance().SetString("PrivacyStr", "1");
    Restart();
    GameBPM::GameClick();
    EXPECT_THAT(Delivered(), SizeIs(1));

    settings.AnalyticsAddress.clear();
    Restart();
    GameBPM::GameClick();
    EXPECT_THAT(Delivered(), IsEmpty());
}

TEST_F(Reporting, WritesTypedPropertiesWithTheGlobalOnesAndTheDuration)
{
    Service().Start();
    Service().SetLoginId("user-1");
    ChannelB::Channel("shop");
    Service().StartTimedEvent("timed");
    Pass(2.5f);
    Service().EndTimedEvent("timed", {{"z", 19.9f}, {"y", 3}, {"x", true}, {"w", ""}, {"v", QString()}});
    Service().SetProfileOnce({{"a", "b"}});
    EXPECT_THAT(Delivered(),
                ElementsAre(R"({"type":"track","event":"timed","login_id":"user-1","properties":{"z":19.9,"y":3,)"
                            R"("x":true,"w":"","v":null,"event_duration":2.5,"platform_name":"shop"}})",
                            R"({"type":"profile_set_once","event":null,"login_id":"user-1","properties":{"a":"b"}})"));
}

TEST_F(Reporting, SendsAgainWhatWasLostAndTheRestAtQuit)
{
    Service().Start();
    server.Answer("", 503);
    Service().Track("first", {});
    EXPECT_THAT(Delivered(), SizeIs(1));
    server.Answer("");
    Service().Track("second", {});
    EXPECT_THAT(Delivered(16), ElementsAre(Has("first"), Has("second")));
    EXPECT_THAT(Delivered(60), IsEmpty());

    Service().Track("last", {});
    Engine::Instance().Quit();
    EXPECT_THAT(Delivered(0), ElementsAre(Has("last")));
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Reporting, EveryEventHasItsPropertiesInOrder)
{
    const QString course = " entrance_first entrance_second course_name course_id course_time course_equipment "
                           "course_difficulty course_position recommend_purpose course_type";
    const QString section = course + " course_bar_name course_bar_time";
    const QString game = " entrance_first entrance_second game_name game_id game_time game_diffculty";
    const QString level = game + " game_bar_name game_bar_time";
    const QString joined = section + " room_number if_invited inviter_id inviter_role join_type";
    const QString calibration = " if_success fail_reason calibrate_time event_duration";
    const auto once = [](auto send) { return std::bind_front(send, BuriedPointManagement()); };
    const auto timed = [](auto start, auto end) { return [=] { start(), end(); }; };

    const std::pair<std::function<void()>, QString> events[] = {
        {UniversalPageButton::SendBuryingPointData,
         "main_pageview current_page_id referrer_page_id current_page_title referrer_page_title"},
        {UniversalPageButton::SendBuryingBtnData, "main_click current_page_id current_page_title click_button_name"},
        {once(&BuriedPointManagement::GetVerificationCode), "get_VerificationCode phone_number"},
        {once(&BuriedPointManagement::LoginResult), "login_Result phone_number if_register if_success fail_reason"},
        {once(&BuriedPointManagement::BannerClick), "banner_click banner_title banner_id banner_number"},
        {once(&BuriedPointManagement::SubmitSearch), "submit_search keyword_type keyword"},
        {once(&BuriedPointManagement::ResultReceivedsearch),
         "result_receivedsearch keyword_type keyword all_result_count"},
        {CourseBPM::CourseClick, "course_click" + course},
        {CourseBPM::CourseDetailview, "course_detailview" + course},
        {CourseBPM::CourseCollect, "course_collect" + course},
        {CourseBPM::CourseSarttraining, "course_starttraining" + section + " train_model"},
        {CourseBPM::CoursePopupshow, "course_popupshow" + section},
        {timed(CourseBPM::SetCalibrateresultTimeEvent, CourseBPM::CourseCalibrateresult),
         "course_calibrateresult" + section + " train_model" + calibration},
        {timed(CourseBPM::SetStartTimeEvent, CourseBPM::CourseEndtraining),
         "course_endtraining" + section + " train_model train_time train_progress if_finish event_duration"},
        {GameBPM::GameClick, "game_click" + game},
        {GameBPM::GameDetailview, "game_detailview" + game},
        {GameBPM::StartGame, "start_game" + level},
        {timed(GameBPM::SetGameCalibrateresultEvent, GameBPM::GameCalibrateresult),
         "game_calibrateresult" + level + calibration},
        {timed(GameBPM::SetExitGame, GameBPM::ExitGame),
         "exit_game" + level + " exit_game_time exit_game_progress event_duration"},
        {GameBPM::EndGame, "end_game" + level + " end_score end_ranking"},
        {PayBPM::VipPageview, "vip_pageview current_page_id referrer_page_id current_page_title referrer_page_title "
                              "clicksource_button_name"},
        {PayBPM::VipOrderclick, "vip_orderclick current_page_id current_page_title clicksource_button_name sku_id "
                                "sku_name vip_package sku_price pay_type if_vip vip_type"},
        {PayBPM::PayResult, "pay_result sku_id sku_name sku_price pay_type actual_amount order_id vip_package "
                            "order_type platform if_success fail_reason if_vip vip_type"},
        {LzdzbPM::CreateRemoteplay, "create_remoteplay" + section + " room_number"},
        {LzdzbPM::JoinRemoteplay, "join_remoteplay" + joined},
        {LzdzbPM::StartRemoteplay, "start_remoteplay" + joined + " play_number"},
        {LzdzbPM::ExitRemoteplay, "exit_remoteplay" + joined + " play_number exit_stage"},
        {LzdzbPM::EndRemoteplay, "end_remoteplay" + joined + " play_number play_time end_ranking end_score"},
        {UserInfoBPM::UserInfoOnce, " signup_time first_login_time"},
    };
    Service().Start();
    for (const auto& [send, shape] : events)
        EXPECT_EQ(Shape(send), shape);
}

TEST_F(Reporting, ReportsTheProfile)
{
    Service().Start();
    SignIn(
        Token,
        R"({"userInfo":{"sex":"1"},"userSigns":{"stature":1755,"weight":60500},"userMemberRelation":{"state":"0"}})");
    BuriedUserInfo::Instance().UpdateUserInfoBMP();
    EXPECT_THAT(
        Delivered(),
        ElementsAre(Has(
            R"({"if_vip":true,"gender":"女","birthday":"null","city":"null","height":"175.5cm","weight":"60.50kg"})")));
}

TEST_F(Reporting, ReportsAPendingOrderOnce)
{
    Service().Start();
    SignIn(Token, R"({"userInfo":{"userID":"7"}})");
    const auto report = [&](const QByteArray& reply) {
        server.Answer(reply);
        BuriedOrderEvent::Instance().SendHttpEvent();
        BuriedOrderEvent::Instance().SendHttpEvent();
        return Delivered();
    };
    Preferences::Instance().SetString("orderID7", "o1");
    EXPECT_THAT(report(R"({"code":0})"), IsEmpty());
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_THAT(report(R"({"code":1})"), IsEmpty());
    EXPECT_THAT(Toasts(), Contains("Network error. Please try again."));

    const std::pair<QByteArray, const char*> results[] = {
        {"2", R"("order_type":"1","platform":"Android","if_success":true,"fail_reason":"支付成功")"},
        {"1", R"("if_success":false,"fail_reason":"未付款")"},
        {"4", R"("if_success":false,"fail_reason":"支付超时")"},
        {"3", R"("if_success":false,"fail_reason":"支付失败")"},
    };
    for (const auto& [status, properties] : results) {
        EXPECT_THAT(report(R"({"code":0,"data":{"payStatus":)" + status + "}}"), ElementsAre(Has(properties)));
        EXPECT_FALSE(Preferences::Instance().HasKey("orderID7"));
        Preferences::Instance().SetString("orderID7", "o2");
    }
}

class OnlineTime : public Client {
protected:
    OnlineTime()
    {
        server.handler = [this](const WireRequest& request) {
            sent << QUrl::fromPercentEncoding(request.body);
            opened += request.body.startsWith("access");
            return ScriptedServer::Http(R"({"code":0,"data":{"onlineEndTime":"2024-01-01 23:59:58","uuid":"s)"
                                        + QByteArray::number(opened) + "\"}}");
        };
    }

    void StartBehaviour() { AddComponent<BuriedPoint_UseDuration>(SceneManager::Instance().ActiveRoot()); }

    QStringList Sent()
    {
        Settle();
        return std::exchange(sent, {});
    }

    QStringList sent;
    int opened = 0;
};

TEST_F(OnlineTime, FollowsTheLifeOfTheApp)
{
    StartBehaviour();
    Pass(0.9f);
    EXPECT_THAT(Sent(), IsEmpty());
    Pass(0.2f);
    EXPECT_THAT(Sent(), ElementsAre("access=1&userUuid=user-1"));

    Pass(5);
    FrameLoop::Instance().NotifyFocus(false);
    FrameLoop::Instance().NotifyFocus(false);
    Pass(5);
    EXPECT_THAT(Sent(), ElementsAre("onlineEndTime=2024-01-02 00:00:03&quit=2&uuid=s1"));
    EXPECT_FALSE(BuriedPoint::HasInsertUserOnlineTimeSetting());

    FrameLoop::Instance().NotifyFocus(true);
    EXPECT_THAT(Sent(), ElementsAre("access=2&userUuid=user-1"));
    Engine::Instance().Quit();
    EXPECT_THAT(Sent(), ElementsAre("onlineEndTime=2024-01-01 23:59:58&quit=3&uuid=s2"));
}

TEST_F(OnlineTime, ClosesALeftOverSessionAndKeepsNoneForWhoeverLoggedOut)
{
    BuriedPoint::SetOnlineTimeSetting({"old", "2023-01-01 10:00:00"});
    Restart();
    BuriedPoint::InsertUserOnlineTimeOpen("1");
    EXPECT_THAT(Sent(), ElementsAre("access=1&userUuid=user-1", "onlineEndTime=2023-01-01 10:00:00&quit=0&uuid=old"));
    EXPECT_EQ(BuriedPoint::GetOnlineTimeSetting()->uuid, "s1");

    BuriedPoint::InsertUserOnlineTimeOpen("2");
    UserData().ClearUserLoginData();
    EXPECT_THAT(Sent(), Contains("onlineEndTime=2024-01-01 23:59:58&quit=1&uuid=s2"));
    BuriedPoint::InsertUserOnlineTimeOpen("2");
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(BuriedPoint::HasInsertUserOnlineTimeSetting());
}
