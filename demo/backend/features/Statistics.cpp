/*
 * Turns stored runs into summaries, charts, rankings and share pictures. For the caller's own
 * figures a handler settles on a Period, Plays reads the runs in it and Totals adds them up.
 * Rankings take another path: Ranking groups the runs of all users in SQL, mixes in the athletes
 * and then numbers the places. Nothing is cached between requests, so a run counts as soon as it
 * is stored. SeedHistory is the one writer here, and it inserts the oldest runs first because
 * rowid stands for age elsewhere.
 */
#include "Features.h"
#include "Pictures.h"

namespace {

// Both ends are texts compared with createdTime as texts, which works because its parts run from
// year to second with fixed widths. The defaults sort before and after any four-digit year in use,
// so a default Period takes in everything.
struct Period {
    QString from = "0000";
    QString to = "9999";
};

Period RequestedPeriod(Call& call)
{
    return {call.Time("startTime"), call.Time("endTime")};
}

Period Days(const QString& first, const QString& last)
{
    // A bare date sorts before any time on that date, so without the added time a run at
    // "2024-05-03 10:00:00" would fall outside a period that ends on 2024-05-03.
    return {first, last + " 23:59:59"};
}

QDate MondayOf(QDate date)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7, so a Wednesday goes back 2 days, a
    // Sunday 6 and a Monday none.
    return date.addDays(1 - date.dayOfWeek());
}

Period ThisWeek()
{
    // The end is left at its default, so the period runs from the start of Monday onwards.
    return {MondayOf(QDate::currentDate()).toString(Qt::ISODate)};
}

QDate DateOf(const QJsonObject& play)
{
    return QDate::fromString(play["createdTime"].toString().left(10), Qt::ISODate);
}

/// The caller's runs, newest first; with a label, those of the courses that carry it.
Rows Plays(Call& call, const Period& period = {}, const QString& label = {})
{
    Rows plays = call.db.All("SELECT * FROM plays WHERE user = ? AND createdTime BETWEEN ? AND ? ORDER BY rowid DESC",
                             {call.user, period.from, period.to});
    // Labels belong to the courses in the content and are not in the database, so the query cannot
    // filter by them and the runs are sorted out here. Without a label no run is removed.
    plays.removeIf([&](const QJsonObject& play) {
        return !label.isEmpty()
            && !call.content.Item("courses", play["courseUuid"].toString()).value("labels").toArray().contains(label);
    });
    return plays;
}

// Adds up a list of runs once, when it is built. The dates go into a set, so three runs on one day
// count as a single training day.
struct Totals {
    explicit Totals(const Rows& plays)
        : runs(int(plays.size()))
    {
        for (const QJsonObject& play : plays) {
            seconds += play["playTime"].toInt();
            calories += play["calorieVideo"].toInt();
            days << DateOf(play);
        }
    }

    // Started minutes count in full, and the rounding is done on the sum: two runs of 61 seconds
    // give 122 seconds and so 3 minutes, not 4. No seconds give 0.
    qint64 Minutes() const { return (seconds + 59) / 60; }

    /// Training days in a row, up to today or yesterday.
    int Streak() const
    {
        const QDate today = QDate::currentDate();
        int streak = 0;
        // A day without training breaks the streak only once it is over. With runs on Monday and
        // Tuesday, the streak on Wednesday is 2 before that day's training and 3 after it; on
        // Thursday without a Wednesday run it is 0.
        for (QDate day = days.contains(today) ? today : today.addDays(-1); days.contains(day); day = day.addDays(-1))
            ++streak;
        return streak;
    }

    int runs;
    qint64 seconds = 0;
    qint64 calories = 0;
    QSet<QDate> days;
};

/// A moment as the rankings send it: 100-nanosecond ticks since 0001-01-01 00:00, in local time.
qint64 Ticks(const QDateTime& moment)
{
    // One millisecond holds 10,000 ticks. The origin has no time zone given and is therefore
    // local, like the moments passed in.
    static const QDateTime origin(QDate(1, 1, 1), QTime(0, 0));
    return origin.msecsTo(moment) * 10'000;
}

/// Everyone with a result, the made-up athletes included, best first: {user, name, absUrl, total, rank, DataTime}.
/// A user's time is that of their latest run of the period.
Rows Ranking(Call& call, bool byTime, const Period& period, const QString& video = {})
{
    // A user's total is either the minutes, rounded up as in Totals so that both agree, or the
    // best single score. Users without a mobile number are left out, and so are those whose total
    // is 0. The text put in for %1 is one of two fixed expressions, while the values from the
    // request are bound.
    Rows ranking = call.db.All(
        QString("SELECT user, name, userHeadOssUuid, %1 AS total, max(plays.createdTime) AS latest FROM plays"
                " JOIN users ON users.uuid = user"
                " WHERE mobile IS NOT NULL AND plays.createdTime BETWEEN ? AND ? AND ? IN ('', videoUuid)"
                " GROUP BY user HAVING total > 0")
            .arg(byTime ? "(sum(playTime) + 59) / 60" : "max(totalScore)"),
        {period.from, period.to, video});
    for (QJsonObject& entry : ranking) {
        // The joined user row has just the upload's uuid, so the picture's address has to be
        // looked up per entry.
        entry.insert("absUrl", AvatarAddress(call, entry.value("userHeadOssUuid").toString()));
        entry.insert("DataTime",
                     Ticks(QDateTime::fromString(entry.value("latest").toString().left(19), "yyyy-MM-dd HH:mm:ss")));
    }
    // The athletes train a little every day: a period of the last weeks holds only part of their time.
    const bool recent = period.from > QDate::currentDate().addDays(-60).toString(Qt::ISODate);
    // The athletes' times are counted back from the start of the current hour, so requests within
    // the same hour show the same times.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime hour(now.date(), QTime(now.time().hour(), 0));
    const Rows athletes = Athletes(call);
    for (qsizetype index = 0; index < athletes.size(); ++index) {
        const QJsonObject& athlete = athletes[index];
        // Only the time ranking depends on the period: one that starts within the last 60 days
        // takes monthMinutes, an older or open one takes minutes. The score is the same for any
        // period.
        const QJsonValue total = byTime ? athlete[recent ? "monthMinutes" : "minutes"] : athlete["score"];
        // The athletes follow each other at 5-hour steps, starting 3 hours back. At 14:25 the
        // first three get 11:00, 06:00 and 01:00.
        ranking << Merged(athlete, {{"total", total}, {"DataTime", Ticks(hour.addSecs(-3600 * (3 + 5 * index)))}});
    }
    // The sort is stable and users were added before the athletes, so on equal totals a user
    // stands above an athlete.
    std::ranges::stable_sort(ranking, std::greater(), [](const QJsonObject& entry) { return entry["total"].toInt(); });
    // Places are numbered straight through after the sort, so equal totals still get different
    // ranks.
    for (qsizetype place = 0; place < ranking.size(); ++place)
        ranking[place].insert("rank", place + 1);
    return ranking;
}

int OwnRank(Call& call, const Rows& ranking)
{
    // The result is 0 when the caller has no entry, and SavePlay treats that as having no rank.
    return Find(ranking, "user", call.user).value("rank").toInt();
}

Response RankingReply(Call& call, const Rows& ranking)
{
    const QStringList shown{"name", "absUrl", "total", "rank"};
    const QJsonObject user = call.db.Row("SELECT name, userHeadOssUuid FROM users WHERE uuid = ?", {call.user});
    // These values stand in for a caller who has no entry, who then appears with their own name, a
    // total of 0 and rank 0. For a ranked caller the entry found in the ranking replaces them.
    const QJsonObject unranked{{"name", user["name"]},
                               {"absUrl", AvatarAddress(call, user["userHeadOssUuid"].toString())},
                               {"total", 0},
                               {"rank", 0}};
    QJsonArray list;
    // The list stops at 100 entries, but the caller's own entry is looked up in the whole ranking,
    // so someone in place 140 still sees that rank.
    for (const QJsonObject& entry : ranking.mid(0, 100))
        list << Pick(entry, shown + QStringList{"DataTime"});
    return call.Data(QJsonObject{{"distanceRank", 0},
                                 {"userRank", Pick(Merged(unranked, Find(ranking, "user", call.user)), shown)},
                                 {"userRankList", list}});
}

Response GetUserRanking(Call& call)
{
    // A type other than "score" ranks by training time.
    return RankingReply(call, Ranking(call, call.Text("type") != "score", RequestedPeriod(call)));
}

Response GetVideoRanking(Call& call)
{
    return RankingReply(call, Ranking(call, false, RequestedPeriod(call), call.Text("videoUuid")));
}

Response GetSummary(Call& call)
{
    // The three periods are read separately. Like the week, today is given by its start alone, and
    // the week's rank is by training time.
    const Totals ever(Plays(call));
    const Totals week(Plays(call, ThisWeek()));
    const Totals today(Plays(call, {QDate::currentDate().toString(Qt::ISODate)}));
    return call.Data(QJsonObject{
        {"weekLoginNum", week.days.size()},
        {"rank", OwnRank(call, Ranking(call, true, ThisWeek()))},
        {"calorieDay", QString::number(today.calories)},
        {"calorieWeek", week.calories},
        {"weekBurnCalories",
         call.db.Value("SELECT weekBurnCalories FROM users WHERE uuid = ?", {call.user}).toString()},
        {"calorieAll", ever.calories},
        {"totalLoginNum", ever.days.size()},
        {"continuousLoginNum", ever.Streak()},
        {"totalLoginTime", ever.Minutes()},
    });
}

/// Week 1 is the week that holds 1 January, so a week belongs to the year of its Sunday.
QString PeriodKey(QDate date, const QString& type)
{
    // A type that is none of "all", "year" and "month" gives a key per day. The keys of one type
    // have the same width, so their order as texts is the order of time.
    if (type != "all")
        return date.toString(type == "year" ? "yyyy" : type == "month" ? "yyyyMM" : "yyyyMMdd");
    // 1 January 2025 is a Wednesday, so week 1 starts on Monday, 30 December 2024. The day 31
    // December 2024 lies in the week whose Sunday is 5 January 2025 and gives "202501", while 6
    // January 2025 is 7 days after that Monday and gives "202502".
    const int year = MondayOf(date).addDays(6).year();
    return QString::asprintf("%d%02d", year, int(MondayOf(QDate(year, 1, 1)).daysTo(date) / 7 + 1));
}

Response GetCalorieChart(Call& call)
{
    const QString type = call.Text("type");
    // Plays returns the newest run first, but the map sorts by key, so the chart goes from the
    // oldest period to the newest. Periods without a run get no row.
    QMap<QString, qint64> calories;
    for (const QJsonObject& play : Plays(call, RequestedPeriod(call), call.Text("labelUuid")))
        calories[PeriodKey(DateOf(play), type)] += play["calorieVideo"].toInt();
    QJsonArray rows;
    for (const auto [key, total] : calories.asKeyValueRange())
        rows << QJsonObject{{"createdTime", key}, {"totalCalorie", total}};
    return call.Reply({{"rows", rows}, {"total", rows.size()}});
}

Response GetPlayLog(Call& call)
{
    const Rows plays = Plays(call, RequestedPeriod(call), call.Text("labelUuid"));
    QJsonArray list;
    for (const QJsonObject& play : plays) {
        list << Merged(Pick(play, {"uuid", "createdTime", "playTime", "playStyle"}),
                       {{"videoName", call.content.Video(play["videoUuid"].toString()).value("videoName")},
                        {"calorieVideo", QString::number(play["calorieVideo"].toInt())}});
    }
    // The totals are built from the same filtered runs as the list, so the sums always match the
    // entries shown.
    const Totals totals(plays);
    return call.Data(QJsonObject{{"completeNum", totals.runs},
                                 {"cumulativeNum", totals.Minutes()},
                                 {"totalCalorie", totals.calories},
                                 {"playTime", totals.seconds},
                                 {"logList", list}});
}

Response SharePicture(Call& call, const QJsonValue& title, const QList<std::pair<QJsonValue, qint64>>& figures)
{
    call.Require({"shareKey"});
    // Words drawn into a picture cannot be translated afterwards, so the title and the captions go
    // through call.Presented before drawing.
    Pictures::Card card{call.Presented(title).toString(),
                        call.db.Value("SELECT name FROM users WHERE uuid = ?", {call.user}).toString()};
    // The order is kept: the first figure becomes the large one in the ring and the rest share the
    // row below. ShareCard needs at least one, so the list must not be empty.
    for (const auto& [caption, value] : figures)
        card.figures << std::pair(call.Presented(caption).toString(), QString::number(value));
    // The reply carries the PNG as Base64 text, because raw bytes do not fit into JSON.
    return call.Data(QString(Pictures::ShareCard(card).toBase64()));
}

const QJsonObject MinutesCaption = Say("Minutes", "分钟");
const QJsonObject CaloriesCaption = Say("kcal", "千卡");
const QJsonObject RunsCaption = Say("Workouts", "训练次数");

Period SharedPeriod(Call& call)
{
    return Days(call.Text("scopeTimeStr"), call.Text("scopeTimeEnd"));
}

Response ShareTotals(Call& call, const QJsonValue& title, const Period& period)
{
    // Calories come first and are therefore the large figure, with minutes and the number of runs
    // below.
    const Totals totals(Plays(call, period));
    return SharePicture(
        call, title,
        {{CaloriesCaption, totals.calories}, {MinutesCaption, totals.Minutes()}, {RunsCaption, totals.runs}});
}

Response ShareResult(Call& call)
{
    const QJsonObject play = RequestedPlay(call);
    // Totals is used for a single run too, so its minutes are rounded as elsewhere: 50 seconds
    // count as 1 minute.
    const Totals totals({play});
    return SharePicture(call, Say("Workout complete", "训练完成"),
                        {{Say("Score", "得分"), play["totalScore"].toInt()},
                         {MinutesCaption, totals.Minutes()},
                         {CaloriesCaption, totals.calories}});
}

Response ShareOwnData(Call& call)
{
    return ShareTotals(call, Say("My training so far", "我的运动数据"), {});
}

Response ShareHistory(Call& call)
{
    // The title is simply the two dates as they came, while the period extends the second to the
    // end of its day.
    return ShareTotals(call, call.Text("scopeTimeStr") + " – " + call.Text("scopeTimeEnd"), SharedPeriod(call));
}

Response ShareRank(Call& call)
{
    // The totals and the rank use the same days, so the picture's figures belong together. A
    // caller without training in that time gets rank 0.
    const Totals totals(Plays(call, SharedPeriod(call)));
    return SharePicture(call, Say("Training-time ranking", "运动时长排行"),
                        {{Say("Rank", "名次"), OwnRank(call, Ranking(call, true, SharedPeriod(call)))},
                         {MinutesCaption, totals.Minutes()},
                         {RunsCaption, totals.runs}});
}

} // namespace

int VideoRank(Call& call, const QString& video)
{
    // The rank is by best score over all time and is computed afresh at each call. SavePlay relies
    // on this when it calls once before and once after storing a run.
    return OwnRank(call, Ranking(call, false, {}, video));
}

void SeedHistory(Call& call, const QString& user)
{
    // Column names go into the statement as text, so they are taken from this list and not from
    // the keys of the content. Keys such as daysAgo and time are used for the dates alone.
    static const QStringList stored{
        "courseUuid",     "videoUuid",      "deviceCode",      "playStyle",      "isComplete",  "playTime",
        "totalScore",     "accuracyScore",  "difficultyScore", "amountExercise", "accuracyMap", "calorieDevice",
        "calorieScore",   "calorieVideo",   "exerciseAverage", "exerciseMax",    "exerciseCal", "exerciseStage1",
        "exerciseStage2", "exerciseStage3", "exerciseStage4",  "exerciseStage5", "heartNumMap"};
    const QDate today = QDate::currentDate();
    // Oldest first, as they were made: the play log lists the newest first by the order in which runs were stored.
    for (const QJsonObject& run : call.content.List("demoHistory")) {
        // The moments are relative to today, so the history looks recent whenever it is made. A
        // run is dated by its end: 2 days ago at 07:30 with 600 seconds gives a createdTime of
        // 07:40:00 on that day.
        const QDateTime start(today.addDays(-run["daysAgo"].toInt()), QTime::fromString(run["time"].toString()));
        const QString stop = start.addSecs(run["playTime"].toInt()).toString("yyyy-MM-dd HH:mm:ss");
        QStringList columns{"uuid", "user", "createdTime"};
        QVariantList values{NewUuid(), user, stop};
        // Start and stop belong to the heart data, so a run without a heart curve gets neither.
        if (run.contains("heartNumMap")) {
            columns << "exerciseStartTime"
                    << "exerciseStopTime";
            values << start.toString("yyyy-MM-dd HH:mm:ss") << stop;
        }
        // A column and its value are added together, which keeps both lists in step. What a run
        // does not mention is left to the table's defaults.
        for (const QString& column : stored) {
            if (run.contains(column)) {
                columns << column;
                values << run[column].toVariant();
            }
        }
        // There is one placeholder per column, so three columns give "?, ?, ?".
        call.db.Run("INSERT INTO plays (" + columns.join(", ") + ") VALUES ("
                        + QStringList(columns.size(), "?").join(", ") + ")",
                    values);
        call.db.Run("INSERT OR IGNORE INTO history (user, courseUuid) VALUES (?, ?)", {user, run["courseUuid"]});
    }
}

QJsonObject TrainingTotals(Call& call)
{
    const Totals totals(Plays(call));
    // A comparison is 1 or 0 in SQLite, so total over it counts the runs of a style, and
    // multiplying by it keeps the time of that style alone: 300 and 200 seconds of style '1'
    // beside 600 of style '0' give 500. total returns 0 without rows, whereas max and avg return
    // null, which ifnull replaces.
    return Merged(call.db.Row("SELECT ifnull(date(max(createdTime)), '') AS lastPlayDate,"
                              " total(playTime * (playStyle = '1')) AS totalInteractTime,"
                              " ifnull(avg(accuracyScore) FILTER (WHERE playStyle = '1'), 0) AS avgAccuracyScore,"
                              " total(playStyle = '0') AS commonNum, total(playStyle = '1') AS interactNum,"
                              " total(playStyle = '2') AS arNum FROM plays WHERE user = ?",
                              {call.user}),
                  {{"totalPlayTime", totals.seconds},
                   {"totalCalorie", totals.calories},
                   {"playDayNum", totals.days.size()},
                   {"playContinuousDayNum", totals.Streak()}});
}

Routes StatisticsRoutes()
{
    return {
        {Get, "/vexo-api/userTransInfo/selectUserSportsInformation", Token, GetSummary},
        {Get, "/vexo-api/userTransInfo/selectUserMotionGraphics", Token, GetCalorieChart},
        {Get, "/vexo-api/userTransInfo/selectUserPlayLog", Token, GetPlayLog},
        {Get, "/vexo-api/userTransInfo/selectUserRank", Token, GetUserRanking},
        {Get, "/vexo-api/userTransInfo/selectVideoRank", Token, GetVideoRanking},
        {Get, "/vexo-api/share/getSharePictureBySettleIntelligentModelData", Token, ShareResult},
        {Get, "/vexo-api/share/getSharePictureByUserData", Token, ShareOwnData},
        {Get, "/vexo-api/share/getSharePictureByUserHistoryData", Token, ShareHistory},
        {Get, "/vexo-api/share/getSharePictureByUserTimeRankingData", Token, ShareRank},
    };
}
