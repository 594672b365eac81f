/*
 * Decides whether the caller may start a course and gives out video addresses and motion data.
 * RightTo settles free access, ownership and membership; trial starts are counted apart, in
 * trialStarts, and count for GetAuthority and ReportStart only when RightTo does not say Start.
 * GetAuthority merely reports what is left, while ReportStart writes the trial row, so asking
 * costs nothing. The functions at the end test or change ownership and membership, for other
 * features as well.
 */
#include "Features.h"

namespace {

/// The numbers are the kinds of start button.
enum class Right { Start = 1, Redeem, Buy, Membership };
// The values 0 to 3 go out as the reply's type, so their order must stay as it is.
enum Authority { Free, Entitled, Trial, Denied };

/// What stands between the caller and the course, trial starts aside.
Right RightTo(Call& call, const QJsonObject& course)
{
    const QString access = course["access"].toString("free");
    // Ownership is tested before the kind of access, so a member course that was also granted
    // stays open after the membership ends. A course without an access entry counts as free.
    if (access == "free" || OwnsCourse(call, course["uuid"].toString()))
        return Right::Start;
    if (access == "member")
        return IsMember(call) ? Right::Start : Right::Membership;
    return access == "redeem" ? Right::Redeem : Right::Buy;
}

int TrialsLeft(Call& call, const QJsonObject& course)
{
    // With trials at 3 and two recorded starts, 1 is left. A course without trials counts from 0,
    // so the result is 0 or less, which callers must treat as none.
    const QVariant used = call.db.Value("SELECT count(*) FROM trialStarts WHERE user = ? AND courseUuid = ?",
                                        {call.user, course["uuid"].toString()});
    return course["trials"].toInt() - used.toInt();
}

Response StartButton(Call& call)
{
    call.Require({"mobileSystem"});
    const QJsonObject course = call.Item("courses", "courseUuid");
    // A course with trial starts offers the start; its authority then tells how many are left.
    const Right right = course.contains("trials") ? Right::Start : RightTo(call, course);
    // Two decimals are forced, so 19.9 reads ¥19.90.
    const QString price = "¥" + QString::number(course["price"].toDouble(), 'f', 2);
    const QMap<Right, QJsonObject> captions{
        {Right::Start, Say("Start training", "开始训练")},
        {Right::Redeem, Say("Enter a redeem code", "输入兑换码")},
        {Right::Buy, Say("Buy this course|" + price, "购买课程|" + price)},
        {Right::Membership, Say("Become a member|Included in the membership", "开通会员|会员免费练")},
    };
    return call.Reply({{"type", QString::number(int(right))}, {"msg", captions[right]}});
}

Response GetAuthority(Call& call)
{
    const auto reply = [&](Authority type, const QJsonValue& message) {
        return call.Data(QJsonObject{{"type", type}, {"msg", message}});
    };
    const QJsonObject course = call.Item("courses", "courseUuid");
    if (RightTo(call, course) == Right::Start)
        return reply(course["access"].toString("free") == "free" ? Free : Entitled, "");
    if (const int left = TrialsLeft(call, course); left > 0) {
        return reply(Trial, Say(QString("Free tries left: %1|Members train without limits.").arg(left),
                                QString("剩余免费体验 %1 次|开通会员，不限次数。").arg(left)));
    }
    return reply(Denied,
                 Say("This course is locked|Unlock it to start training.", "课程尚未解锁|解锁后即可开始训练。"));
}

Response ReportStart(Call& call)
{
    call.Require({"playStyle", "videoUuid"});
    const QJsonObject course = call.Item("courses", "courseUuid");
    // Only a start that rests on a trial is recorded, so owners and members use up none. A refusal
    // leaves before the history entry is written.
    if (RightTo(call, course) != Right::Start) {
        if (TrialsLeft(call, course) <= 0)
            throw Refusal{Say("This course is locked.", "课程尚未解锁。")};
        call.db.Run("INSERT INTO trialStarts VALUES (?, ?)", {call.user, call.Text("courseUuid")});
    }
    RememberInHistory(call, call.Text("courseUuid"));
    return call.Reply();
}

Response PlayAddresses(Call& call)
{
    // Mode 2 is the AR version, the coach cut out; the other modes play the course video itself.
    const bool ar = call.Int("videoMode") == 2;
    const QJsonObject video = RequestedVideo(call, "videoUuid");
    if (ar && !video.contains("arUrls"))
        throw Refusal{Say("This video has no AR version.", "该视频没有 AR 版本。")};
    return call.Data(video.value(ar ? "arUrls" : "urls").toObject());
}

QString ReferencePath(Call& call)
{
    const QString path = call.content.MediaPath(RequestedVideo(call, "videoUuid").value("reference").toString());
    if (path.isEmpty())
        throw Refusal{Say("This video has no motion data.", "该视频没有动作数据。")};
    return path;
}

Response BareReference(Call& call)
{
    return Response::File(ReferencePath(call), {});
}

// The file's text goes into the reply unparsed, so the file itself must hold valid JSON.
Response WrappedReference(Call& call)
{
    // Joined as text: a JSON object would sort the frames by their keys.
    return {200, "application/json", R"({"code":0,"msg":"","data":)" + ReadWholeFile(ReferencePath(call)) + '}'};
}

} // namespace

bool OwnsCourse(Call& call, const QString& course)
{
    return call.db.Value("SELECT 1 FROM ownedCourses WHERE user = ? AND courseUuid = ?", {call.user, course}).toBool();
}

void GrantCourse(Call& call, const QString& user, const QString& course)
{
    call.db.Run("REPLACE INTO ownedCourses VALUES (?, ?)", {user, course});
    call.push.Send(user, Push::UserData);
}

bool IsMember(Call& call)
{
    // The current time is text of the form YYYY-MM-DD HH:MM:SS, which sorts in order of time, so
    // memberUntil must keep that form. An empty memberUntil sorts before any date and so means no
    // membership.
    return call.db.Value("SELECT memberUntil > datetime('now', 'localtime') FROM users WHERE uuid = ?", {call.user})
        .toBool();
}

void ExtendMembership(Call& call, const QString& user, int days)
{
    // The days are added to the later of now and memberUntil: 30 days on top of 10 remaining give
    // 40, while a lapsed membership restarts from now. memberSince is set only if it was empty, so
    // it keeps the first start.
    call.db.Run("UPDATE users SET memberSince = iif(memberSince = '', datetime('now', 'localtime'), memberSince),"
                " memberUntil = datetime(max(memberUntil, datetime('now', 'localtime')), ?) WHERE uuid = ?",
                {QString("%1 days").arg(days), user});
    call.push.Send(user, Push::UserData);
}

Routes CourseRightsRoutes()
{
    return {
        {Post, "/vexo-api/course/authority/getCourseButtonType", Token, StartButton},
        {Post, "/vexo-api/course/authority/getUserCourseAuthorityInfo", Token, GetAuthority},
        {Post, "/vexo-api/course/authority/verifyUserCourseAuthority", Token, ReportStart},
        {Post, "/vexo-api/courseTransInfo/show/getVideTransInfoList", Token, PlayAddresses},
        {Get, "/vexo-api/detect/getSSIModel", Token, BareReference},
        {Post, "/vexo-api/detect/getSSIModel", Token, WrappedReference},
    };
}
