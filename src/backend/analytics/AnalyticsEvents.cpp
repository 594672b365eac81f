/*
 * Sends usage events to the analytics service from values that other code has stored in the fields
 * of the classes here. Small helpers build the property lists that related events share, each
 * extending a smaller one. The fields are read at the moment of sending and are not cleared
 * afterwards, so callers must fill them before the call, and a value left unchanged goes out again
 * with the next event. Timed events take two calls, one to start the clock and one to send.
 */
#include "AnalyticsEvents.h"

#include "Analytics.h"

namespace {

using Properties = Analytics::Properties;

// Looked up on each call, so no reference to the device is kept here.
Analytics& Service()
{
    return Devices::Get<Analytics>();
}

// Serves both single training (CourseBPM) and rooms (LzdzbPM). Holder must have all ten as static
// members, of types that Analytics::Value accepts; a field added here goes into the events of
// both.
template <typename Holder>
Properties CourseSet()
{
    return {{"entrance_first", Holder::entranceFirst},
            {"entrance_second", Holder::entranceSecond},
            {"course_name", Holder::courseName},
            {"course_id", Holder::courseId},
            {"course_time", Holder::courseTime},
            {"course_equipment", Holder::courseEquipment},
            {"course_difficulty", Holder::courseDifficulty},
            {"course_position", Holder::coursePosition},
            {"recommend_purpose", Holder::recommendPurpose},
            {"course_type", Holder::courseType}};
}

// The ten course properties and the two of the current section, twelve in all. Joining lists only
// appends: a name given twice would be in the list twice, not replaced.
template <typename Holder>
Properties CourseSection()
{
    return CourseSet<Holder>()
         + Properties{{"course_bar_name", Holder::courseBarName}, {"course_bar_time", Holder::courseBarTime}};
}

// What the training events share: thirteen properties, with train_model last.
Properties Training()
{
    return CourseSection<CourseBPM>() + Properties{{"train_model", CourseBPM::trainModel}};
}

// The games' counterpart of CourseSet. The property is spelt "game_diffculty", and that spelling
// is the name under which the service receives it.
Properties GameSet()
{
    return {{"entrance_first", GameBPM::entranceFirst}, {"entrance_second", GameBPM::entranceSecond},
            {"game_name", GameBPM::gameName},           {"game_id", GameBPM::gameId},
            {"game_time", GameBPM::gameTime},           {"game_diffculty", GameBPM::gameDiffculty}};
}

Properties GameSection()
{
    return GameSet() + Properties{{"game_bar_name", GameBPM::gameBarName}, {"game_bar_time", GameBPM::gameBarTime}};
}

// The room events grow with the stage reached: Room has 13 properties, JoinedRoom adds four for
// 17, and StartedRoom adds one for 18. A change to Room therefore reaches all five room events.
Properties Room()
{
    return CourseSection<LzdzbPM>() + Properties{{"room_number", LzdzbPM::roomNumber}};
}

Properties JoinedRoom()
{
    return Room()
         + Properties{{"if_invited", LzdzbPM::ifInvited},
                      {"inviter_id", LzdzbPM::inviterId},
                      {"inviter_role", LzdzbPM::inviterRole},
                      {"join_type", LzdzbPM::joinType}};
}

Properties StartedRoom()
{
    return JoinedRoom() + Properties{{"play_number", LzdzbPM::playNum}};
}

} // namespace

void BuriedPointManagement::GetVerificationCode() const
{
    Service().Track("get_VerificationCode", {{"phone_number", phoneNum}});
}

// One event for both outcomes, told apart by if_success. The ifRegister sent here is the same
// field that later decides whether InitUserDataProcedure reports the signup time.
void BuriedPointManagement::LoginResult() const
{
    Service().Track("login_Result", {{"phone_number", phoneNum},
                                     {"if_register", ifRegister},
                                     {"if_success", dlIfSuccess},
                                     {"fail_reason", dlFailReason}});
}

void BuriedPointManagement::BannerClick() const
{
    Service().Track("banner_click",
                    {{"banner_title", bannerTitle}, {"banner_id", bannerId}, {"banner_number", bannerNum}});
}

void BuriedPointManagement::SubmitSearch() const
{
    Service().Track("submit_search", {{"keyword_type", keywWordType}, {"keyword", keyWord}});
}

// Repeats the type and keyword of SubmitSearch from the same fields, so they must still hold that
// search when its results arrive.
void BuriedPointManagement::ResultReceivedsearch() const
{
    Service().Track("result_receivedsearch",
                    {{"keyword_type", keywWordType}, {"keyword", keyWord}, {"all_result_count", allResultCount}});
}

void CourseBPM::CourseClick()
{
    Service().Track("course_click", CourseSet<CourseBPM>());
}

void CourseBPM::CourseDetailview()
{
    Service().Track("course_detailview", CourseSet<CourseBPM>());
}

void CourseBPM::CourseCollect()
{
    Service().Track("course_collect", CourseSet<CourseBPM>());
}

// Adds the section and the training mode to what the click, detail and collect events send. No
// clock starts here; SetStartTimeEvent does that.
void CourseBPM::CourseSarttraining()
{
    Service().Track("course_starttraining", Training());
}

void CourseBPM::CoursePopupshow()
{
    Service().Track("course_popupshow", CourseSection<CourseBPM>());
}

// Starts the clock for the event that CourseCalibrateresult sends. The two are tied by the event
// name alone, so a rename must be made in both places.
void CourseBPM::SetCalibrateresultTimeEvent()
{
    Service().StartTimedEvent("course_calibrateresult");
}

void CourseBPM::CourseCalibrateresult()
{
    // calibrateTime is a value the caller supplies; it is sent in addition to the duration the
    // service measures between the two calls.
    const Properties own{{"if_success", ifSuccess}, {"fail_reason", failReason}, {"calibrate_time", calibrateTime}};
    Service().EndTimedEvent("course_calibrateresult", Training() + own);
}

// Despite the word "start", the name passed is that of the end event, since the clock belongs to
// the event that will be sent. Call it when training begins, and CourseEndtraining when it is
// over.
void CourseBPM::SetStartTimeEvent()
{
    Service().StartTimedEvent("course_endtraining");
}

void CourseBPM::CourseEndtraining()
{
    const Properties own{{"train_time", trainTime}, {"train_progress", trainProgress}, {"if_finish", ifFinish}};
    // The course fields are read now, not when the clock was started, so the event describes the
    // section that is current at the end.
    Service().EndTimedEvent("course_endtraining", Training() + own);
}

void GameBPM::GameClick()
{
    Service().Track("game_click", GameSet());
}

void GameBPM::GameDetailview()
{
    Service().Track("game_detailview", GameSet());
}

void GameBPM::StartGame()
{
    Service().Track("start_game", GameSection());
}

// Call before calibration begins; GameCalibrateresult then sends the event with the time passed.
void GameBPM::SetGameCalibrateresultEvent()
{
    Service().StartTimedEvent("game_calibrateresult");
}

void GameBPM::GameCalibrateresult()
{
    const Properties own{{"if_success", ifSuccess}, {"fail_reason", failReason}, {"calibrate_time", calibrateTime}};
    Service().EndTimedEvent("game_calibrateresult", GameSection() + own);
}

// Only starts the clock for "exit_game"; nothing is sent until ExitGame. StartGame does not do
// this, so playing time is measured only if this is called as well.
void GameBPM::SetExitGame()
{
    Service().StartTimedEvent("exit_game");
}

void GameBPM::ExitGame()
{
    const Properties own{{"exit_game_time", exitGameTime}, {"exit_game_progress", exitGameProgress}};
    Service().EndTimedEvent("exit_game", GameSection() + own);
}

// A plain event with score and ranking. It neither uses nor stops the clock of "exit_game".
void GameBPM::EndGame()
{
    const Properties own{{"end_score", endScore}, {"end_ranking", endtRanking}};
    Service().Track("end_game", GameSection() + own);
}

void PayBPM::VipPageview()
{
    Service().Track("vip_pageview", {{"current_page_id", currentPageId},
                                     {"referrer_page_id", referrerPageId},
                                     {"current_page_title", currentPageTitle},
                                     {"referrer_page_title", referrerPageTitle},
                                     {"clicksource_button_name", clicksourceButtonName}});
}

// Carries the current page but not the referrer, which only VipPageview sends.
void PayBPM::VipOrderclick()
{
    Service().Track("vip_orderclick", {{"current_page_id", currentPageId},
                                       {"current_page_title", currentPageTitle},
                                       {"clicksource_button_name", clicksourceButtonName},
                                       {"sku_id", skuId},
                                       {"sku_name", skuName},
                                       {"vip_package", vipPackage},
                                       {"sku_price", skuPrice},
                                       {"pay_type", payType},
                                       {"if_vip", ifVip},
                                       {"vip_type", vipType}});
}

// Takes the product, price and payment type from the same fields as VipOrderclick, so they must
// not be changed for another product before the result is in. It is sent for success and failure
// alike.
void PayBPM::PayResult()
{
    Service().Track("pay_result", {{"sku_id", skuId},
                                   {"sku_name", skuName},
                                   {"sku_price", skuPrice},
                                   {"pay_type", payType},
                                   {"actual_amount", actualAmount},
                                   {"order_id", orderId},
                                   {"vip_package", vipPackage},
                                   {"order_type", orderType},
                                   {"platform", platform},
                                   {"if_success", ifSuccess},
                                   {"fail_reason", failReason},
                                   {"if_vip", ifVip},
                                   {"vip_type", vipType}});
}

// Profile values that can change over time, such as weight or membership. They describe the user
// and are not tied to an event.
void UserInfoBPM::UserInfo()
{
    Service().SetProfile({{"if_vip", ifVip},
                          {"gender", gender},
                          {"birthday", birthday},
                          {"city", city},
                          {"height", height},
                          {"weight", weight}});
}

// Goes through SetProfileOnce, so a repeated call does not overwrite the first signup and login
// times. InitUserDataProcedure fills both fields just before calling this.
void UserInfoBPM::UserInfoOnce()
{
    Service().SetProfileOnce({{"signup_time", signupTime}, {"first_login_time", firstLoginTime}});
}

void LzdzbPM::CreateRemoteplay()
{
    Service().Track("create_remoteplay", Room());
}

// Sends the invitation details on top of the room, so they must be set before joining;
// CreateRemoteplay does without them.
void LzdzbPM::JoinRemoteplay()
{
    Service().Track("join_remoteplay", JoinedRoom());
}

void LzdzbPM::StartRemoteplay()
{
    Service().Track("start_remoteplay", StartedRoom());
}

// The 18 properties of a started room plus the stage at which the user left, 19 in all.
void LzdzbPM::ExitRemoteplay()
{
    const Properties own{{"exit_stage", exitStage}};
    Service().Track("exit_remoteplay", StartedRoom() + own);
}

void LzdzbPM::EndRemoteplay()
{
    // play_time is the caller's own figure: unlike the end of a course training, this event uses
    // no clock of the service.
    const Properties own{{"play_time", playTime}, {"end_ranking", endRanking}, {"end_score", endScore}};
    Service().Track("end_remoteplay", StartedRoom() + own);
}

// The property's name comes from the class's key field and its value from the caller. Events sent
// before this call go without it, so it belongs early in the run.
void ChannelB::Channel(const QString& value)
{
    Service().RegisterGlobalProperties({{key, value}});
}
