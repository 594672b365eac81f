/*
 * Serves the course catalogue: search, filters, sorting, details, favourites, history and the
 * lists around them. Courses, labels and banners come from the content and are filtered in memory,
 * while the database holds each user's favourites, history, owned courses and search words. The
 * list handlers narrow their own list of courses and hand it to Cards, which marks the caller's
 * favourites and pages the result. FindCourses filters before it sorts, and records a search only
 * when it has words. RequestedVideo and RememberInHistory also serve the handlers that start and
 * play videos.
 */
#include "Features.h"

#include <QTime>

namespace {

// The values 0 to 3 are matched against the request's sortColumn, so the order of the names
// matters.
enum SortColumn { ByDate, ByPopularity, ByDuration, ByCalories };

bool Lists(const QJsonObject& course, const QString& list, const QString& uuid)
{
    return course[list].toArray().contains(uuid);
}

Rows Labels(Call& call)
{
    Rows labels;
    for (const QJsonObject& category : call.content.List("labels"))
        labels += ToRows(category["subsets"]);
    return labels;
}

QJsonArray LabelNames(const Rows& labels, const QJsonObject& course)
{
    QJsonArray names;
    for (const QJsonValue uuid : course["labels"].toArray())
        names << Find(labels, "uuid", uuid).value("codeName");
    return names;
}

double Minutes(const QJsonObject& course)
{
    double minutes = 0;
    // A duration of "00:01:30" is 90,000 ms and adds 1.5 minutes. Text that is not a time adds 0.
    for (const QJsonObject& video : ToRows(course["videos"]))
        minutes += QTime::fromString(video["duration"].toString(), Qt::ISODate).msecsSinceStartOfDay() / 60'000.0;
    return minutes;
}

double Kilocalories(const QJsonObject& course)
{
    double kilocalories = 0;
    for (const QJsonObject& video : ToRows(course["videos"]))
        kilocalories += video["calorie"].toString().toDouble();
    return kilocalories;
}

QString IsPayView(const QJsonObject& course)
{
    // Depends on the course alone: one that the caller owns still gets "1".
    return course["access"].toString("free") == "free" ? "0" : "1";
}

Response Cards(Call& call, const Rows& courses)
{
    const QStringList favourites = call.db.Column("SELECT courseUuid FROM favourites WHERE user = ?", {call.user});
    const Rows labels = Labels(call);
    return call.Page(courses, [&](const QJsonObject& course) {
        return Merged(Pick(course, {"courseName", "courseDesc", "operationCustomLabel"}),
                      {{"courseUuid", course["uuid"]},
                       {"coverOssUuidUrl", course["coverFileUrl"]},
                       {"teacherNickName", course["nickName"]},
                       {"courseShowLabels", LabelNames(labels, course)},
                       {"courseShowLabelUuids", course["labels"].toArray()},
                       {"isCollect", favourites.contains(course["uuid"].toString())},
                       {"isPayView", IsPayView(course)}});
    });
}

/// Labels of one category are alternatives; every category with a chosen label must be met.
void KeepLabelled(Call& call, Rows& courses, QStringList chosen)
{
    // With A and B in one category and C in another, choosing all three gives the demands [A, B]
    // and [C]: a course with B and C stays, one with only A and B goes.
    QList<QStringList> demands;
    for (const QJsonObject& category : call.content.List("labels")) {
        QStringList& alternatives = demands.emplace_back();
        for (const QJsonObject& label : ToRows(category["subsets"])) {
            // removeAll takes the label out of chosen and tells by its count whether it was there,
            // so what remains after the loops belongs to no category.
            if (chosen.removeAll(label["uuid"].toString()))
                alternatives << label["uuid"].toString();
        }
    }
    // Labels of no category form one more demand, so an unknown label narrows the result instead
    // of being ignored.
    demands << chosen;
    // Categories without a choice must go: none_of is true for an empty list, so each of them
    // would remove every course.
    demands.removeAll(QStringList());
    for (const QStringList& alternatives : demands) {
        courses.removeIf([&](const QJsonObject& course) {
            return std::ranges::none_of(alternatives, [&](auto& label) { return Lists(course, "labels", label); });
        });
    }
}

/// Every word must occur in the name, description, coach or labels, in either language.
void KeepMatching(Call& call, Rows& courses, const QString& terms)
{
    const Rows labels = Labels(call);
    courses.removeIf([&](const QJsonObject& course) {
        QJsonArray texts = LabelNames(labels, course);
        texts << course["courseName"] << course["courseDesc"] << course["nickName"];
        QString searched;
        // Both languages go into one text, with spaces between the parts so that no word is found
        // across a seam.
        for (const bool chinese : {false, true})
            searched += Present(texts, chinese, {}).toVariant().toStringList().join(' ') + ' ';
        return !std::ranges::all_of(terms.split(' '),
                                    [&](auto& word) { return searched.contains(word, Qt::CaseInsensitive); });
    });
}

/// "Ascending" is the order in which the app names a column: newest, most popular, shortest, most calories first.
void Sort(Rows& courses, int column, bool ascending)
{
    // Columns that start with the largest value are negated: popularities 90 and 50 become -90 and
    // -50, so 90 comes first.
    const auto key = [&](const QJsonObject& course) -> double {
        switch (column) {
        // An unreadable date gives the smallest qint64. Negating it as a double avoids an overflow
        // and puts the course last in ascending order.
        case ByDate: return -double(QDate::fromString(course["published"].toString(), Qt::ISODate).toJulianDay());
        case ByPopularity: return -course["popularity"].toDouble();
        case ByDuration: return Minutes(course);
        case ByCalories: return -Kilocalories(course);
        default: return 0;
        }
    };
    // The sort is stable, and descending order negates the key instead of reversing the list, so
    // equal courses keep their earlier order both ways. A column outside the enum gives equal keys
    // and changes nothing.
    std::ranges::stable_sort(courses, {},
                             [&](const QJsonObject& course) { return ascending ? key(course) : -key(course); });
}

Response FindCourses(Call& call)
{
    Rows courses = call.content.List("courses");
    if (call.Has("courseUuid"))
        courses.removeIf([&](const QJsonObject& course) { return course["uuid"] != call.Text("courseUuid"); });
    if (const QString group = call.TextOr("courseLabelGroupUuid"); !group.isEmpty())
        courses.removeIf([&](const QJsonObject& course) { return !Lists(course, "labelGroups", group); });
    KeepLabelled(call, courses, call.Texts("courseLabelUuid"));
    if (const QString terms = call.TextOr("searchTerms").simplified(); !terms.isEmpty()) {
        KeepMatching(call, courses, terms);
        // Under a unique key, REPLACE drops the old row and adds a new one with the highest rowid,
        // which moves a repeated search to the front in SearchWords.
        call.db.Run("REPLACE INTO searches VALUES (?, ?)", {call.user, terms});
    }
    // Without a sortColumn the content's order stays. Anything but "false" in isAsc means
    // ascending.
    Sort(courses, call.IntOr("sortColumn", -1), call.TextOr("isAsc") != "false");
    return Cards(call, courses);
}

Response CoursesOfArea(Call& call)
{
    const QString area = call.Text("specialAreaUuid");
    Rows courses = call.content.List("courses");
    courses.removeIf([&](const QJsonObject& course) { return !Lists(course, "areas", area); });
    return Cards(call, courses);
}

/// The caller's courses in one of the tables, latest first.
Handler OwnCourses(const QString& table)
{
    // The table name becomes part of the SQL text, so it must be a fixed name from the route table
    // and not request input. It is captured by copy because the handler outlives this call.
    return [table](Call& call) {
        Rows courses;
        for (const QString& uuid :
             call.db.Column("SELECT courseUuid FROM " + table + " WHERE user = ? ORDER BY rowid DESC", {call.user}))
            courses << call.content.Item("courses", uuid);
        // A stored uuid whose course comes back empty would otherwise show as a blank card.
        courses.removeAll(QJsonObject());
        return Cards(call, courses);
    };
}

Response ToggleFavourite(Call& call)
{
    const QVariantList favourite{call.user, call.Item("courses", "courseUuid").value("uuid").toString()};
    // The count of deleted rows tells the state: zero means the course was no favourite, so it is
    // added.
    if (!call.db.Run("DELETE FROM favourites WHERE user = ? AND courseUuid = ?", favourite))
        call.db.Run("INSERT INTO favourites VALUES (?, ?)", favourite);
    return call.Reply();
}

Response Details(Call& call, const QJsonObject& course)
{
    const QString uuid = course["uuid"].toString();
    QJsonArray videos;
    for (QJsonObject video : ToRows(course["videos"])) {
        // Addresses are left out here; PlayAddresses and the reference handlers give them out one
        // video at a time.
        video.remove("urls");
        video.remove("arUrls");
        video.remove("reference");
        videos << Merged({{"sortNo", videos.size() + 1}}, video);
    }
    QJsonArray pictures;
    for (const QJsonObject& athlete : call.content.List("athletes").mid(0, 3))
        pictures << athlete["absUrl"];
    // totalCalorie is in calories, not kilocalories: a sum of 12.5 goes out as 12500.
    const QJsonObject info =
        Merged(Pick(course, {"uuid", "courseName", "courseDifficulty", "courseDesc", "courseDetail", "coverFileUrl",
                             "teacherName", "nickName", "sex", "teacherFileUrl", "teacherDesc"}),
               {{"isPayView", IsPayView(course)},
                {"totalCalorie", Kilocalories(course) * 1000},
                {"totalDuration", Minutes(course)}});
    const QVariant watched =
        call.db.Value("SELECT count(*) FROM history WHERE user = ? AND courseUuid = ?", {call.user, uuid});
    return call.Data(QJsonObject{
        {"courseInfo", info},
        {"videoList", videos},
        {"watchStatus", watched.toString()},
        {"userAvatarUrlList", pictures},
        {"heartMac", call.db.Value("SELECT heartMac FROM users WHERE uuid = ?", {call.user}).toString()},
    });
}

Response CourseDetails(Call& call)
{
    return Details(call, call.Item("courses", "courseUuid"));
}

Response DetailsOfVideo(Call& call)
{
    const QJsonObject video = RequestedVideo(call, "videoId");
    return Details(call, call.content.Item("courses", video["courseUuid"].toString()));
}

Response LabelTree(Call& call)
{
    const QString group = call.TextOr("courseLabelGroupUuid");
    Rows categories = call.content.List("labels");
    // A category without labelGroups belongs to every group, and a request without a group gets
    // them all.
    categories.removeIf([&](const QJsonObject& category) {
        return !group.isEmpty() && category.contains("labelGroups") && !Lists(category, "labelGroups", group);
    });
    return call.List(categories);
}

Response TargetLabels(Call& call)
{
    return call.List(ToRows(call.content.Item("labels", "target").value("subsets")));
}

Response Banners(Call& call)
{
    const int place = call.Int("picType");
    Rows banners = call.content.List("banners");
    banners.removeIf([&](const QJsonObject& banner) { return banner["picType"] != place; });
    return call.List(banners);
}

Response ActivityAddress(Call& call)
{
    call.Require({"userUuid"});
    return call.Data(call.Item("activities", "activityUuid").value("address"));
}

Response SearchWords(Call& call)
{
    const QStringList own =
        call.db.Column("SELECT terms FROM searches WHERE user = ? ORDER BY rowid DESC LIMIT 10", {call.user});
    return call.Data(QJsonObject{{"systemSearchContents", call.content.Section("hotWords")},
                                 {"userSearchContents", QJsonArray::fromStringList(own)}});
}

Response ForgetSearches(Call& call)
{
    const QString terms = call.Text("userSearchContents");
    // An empty text equals the first entry of the list in each row and so clears all the caller's
    // searches; "yoga" deletes only that one.
    call.db.Run("DELETE FROM searches WHERE user = ? AND ? IN ('', terms)", {call.user, terms});
    return call.Reply();
}

} // namespace

QJsonObject RequestedVideo(Call& call, const QString& field)
{
    // Refuses instead of returning an empty object, so callers can use the result unchecked.
    const QJsonObject video = call.content.Video(call.Text(field));
    if (video.isEmpty())
        throw Refusal{Say("This video is no longer available.", "该视频已下架。")};
    return video;
}

void RememberInHistory(Call& call, const QString& course)
{
    // As with searches, a course replaced under a unique key gets the highest rowid and leads the
    // history list again.
    call.db.Run("REPLACE INTO history VALUES (?, ?)", {call.user, course});
}

Routes CourseRoutes()
{
    return {
        {Get, "/vexo-api/special/show/list", Token, Fixture("areas")},
        {Get, "/vexo-api/rotation/list", Token, Banners},
        {Get, "/vexo-api/guideConfig/list", Token, Fixture("guide")},
        {Get, "/vexo-api/activity/data/getJumpAddressByActivity", Token, ActivityAddress},
        {Get, "/vexo-api/course/show/getHomePageCourse", Token, CoursesOfArea},
        {Get, "/vexo-api/course/show/getCourseListByPage", Token, FindCourses},
        {Get, "/vexo-api/course/show/getUserCollectCourse", Token, OwnCourses("favourites")},
        {Get, "/vexo-api/course/show/getUserHistoryCourse", Token, OwnCourses("history")},
        {Get, "/vexo-api/course/show/getUserBuyCourse", Token, OwnCourses("ownedCourses")},
        {Get, "/vexo-api/course/show/getCourseLabelGroupList", Token, Fixture("labelGroups")},
        {Get, "/vexo-api/course/show/getCourseLabelTargetList", Token, TargetLabels},
        {Get, "/vexo-api/course/show/getCourseLabelList", Token, LabelTree},
        {Post, "/vexo-api/course/collect/putCourseCollect", Token, ToggleFavourite},
        {Get, "/vexo-api/searchContent/getSearchLogListByUserUuid", Token, SearchWords},
        {Post, "/vexo-api/searchContent/deleteUserSearchLog", Token, ForgetSearches},
        {Post, "/vexo-api/courseTransInfo/show/getCourseTransInfo", Token, CourseDetails},
        {Get, "/vexo-api/zmk/getVideoInfo", Token, DetailsOfVideo},
        {Get, "/vexo-api/mic/data/recordClickVideo", Token, Acknowledge({"courseUuid", "videoUuid"})},
    };
}
