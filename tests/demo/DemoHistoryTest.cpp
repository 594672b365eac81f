#include "demo/standin/DemoUser.h"
#include "tests/support/TestBackend.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace {

/// The stand-in with the demo's courses, and the year of earlier training that they come with.
class DemoHistory : public testing::Test {
protected:
    QJsonObject Get(const QString& token, const QString& path, const BackendControl::Fields& fields) const
    {
        return backend.Send("GET", "/vexo-api/" + path, fields, {{"token", token.toUtf8()}}).Json();
    }

    // The token comes back in the reply's "msg" field. A reply without that field gives an empty
    // token.
    QString LogIn(const QString& area, const QString& number) const
    {
        const BackendControl::Fields login{{"mobileCode", area},
                                           {"mobile", number},
                                           {"messageCode", "1234"},
                                           {"loginEquipment", "Android"},
                                           {"channelUuid", ""}};
        return backend.Send("POST", "/vexo-api/vexo/login", login).Json().value("msg").toString();
    }

    QJsonObject PlayLog(const QString& token) const
    {
        // The extra day lets runs on the edge of the year fall inside the range, whatever the time
        // of day.
        const QDateTime now = QDateTime::currentDateTime();
        return Get(token, "userTransInfo/selectUserPlayLog",
                   {{"startTime", now.addYears(-1).addDays(-1).toString("yyyy-MM-dd HH:mm:ss")},
                    {"endTime", now.toString("yyyy-MM-dd HH:mm:ss")},
                    {"labelUuid", ""}})
            .value("data")
            .toObject();
    }

    // A test constructs its own backend, so nothing that one test does there carries over to the
    // next.
    const TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(DemoHistory, TheDemoUserHasAYearOfPlausibleRunsOfTheCatalogue)
{
    const QString token = LogIn(DemoUser::Area, DemoUser::Number);
    const QJsonObject log = PlayLog(token);
    const QJsonArray runs = log["logList"].toArray();
    // Three to five days a week over a year, less a few weeks off.
    EXPECT_GE(runs.size(), 3 * 40);
    // The upper bound of 530 leaves room for two runs on each of five days in 53 weeks.
    EXPECT_LE(runs.size(), 2 * 5 * 53);
    EXPECT_EQ(log["completeNum"].toInt(), runs.size());

    const QDate today = QDate::currentDate();
    // Holds the day of the run before, so the list may repeat a day but not step forward in time.
    QDate newer = today;
    QMap<int, QSet<QDate>> daysOfWeek;
    int smart = 0;
    for (const QJsonValue value : runs) {
        const QJsonObject run = value.toObject();
        const QDate day = QDateTime::fromString(run["createdTime"].toString(), "yyyy-MM-dd HH:mm:ss").date();
        ASSERT_TRUE(day.isValid()) << run["createdTime"].toString().toStdString();
        EXPECT_LT(day, today) << "all before the first sign-in";
        EXPECT_GE(day, today.addDays(-366));
        EXPECT_LE(day, newer) << "newest first";
        newer = day;
        // Weeks are counted back from yesterday and not by the calendar: 1 to 7 days ago is week
        // 0, and 8 days ago is (8 - 1) / 7 = 1. The set keeps a day with two runs as one.
        daysOfWeek[int(day.daysTo(today) - 1) / 7] << day;
        EXPECT_FALSE(run["videoName"].toString().isEmpty()) << "a video of the catalogue";
        // The demo's videos last half a minute to a minute and burn a few calories each.
        EXPECT_GT(run["playTime"].toInt(), 5);
        EXPECT_LE(run["playTime"].toInt(), 300);
        const int calories = run["calorieVideo"].toString().toInt();
        EXPECT_GE(calories, 1);
        EXPECT_LE(calories, 60);
        smart += run["playStyle"].toString() == "1";
    }
    for (const auto& [week, days] : daysOfWeek.asKeyValueRange())
        EXPECT_LE(days.size(), 5) << "week " << week;
    // The oldest day allowed, 366 days ago, falls in week 52, so 53 weeks are possible and at
    // least one must have no run.
    EXPECT_LT(daysOfWeek.size(), 53) << "some weeks off";
    EXPECT_GT(smart, runs.size() / 4);
    EXPECT_LT(smart, runs.size());

    // A smart run has its score and curve, and some runs the belt's figures, as a trained run keeps them.
    const QJsonArray plays = backend.Table("plays");
    int scored = 0, hearts = 0;
    for (const QJsonValue value : plays) {
        const QJsonObject play = value.toObject();
        if (play["playStyle"].toString() == "1") {
            // An empty JSON list or object is two characters long, so a longer text means that the
            // curve has content.
            scored += play["totalScore"].toInt() > 0 && play["accuracyMap"].toString().size() > 2;
        }
        hearts += !play["heartNumMap"].toString().isEmpty() && play["exerciseMax"].toString().toInt() > 0;
    }
    // The table and the log must agree: there are as many scored smart rows as smart runs that the
    // log returned.
    EXPECT_EQ(scored, smart);
    EXPECT_GT(hearts, 0);
    EXPECT_LT(hearts, plays.size());
}

TEST_F(DemoHistory, AGuestAndAnyOtherNumberStartEmpty)
{
    // The first entry is written as a pair to fix the type of the list; the second, in plain
    // braces, converts to it.
    for (const auto& [area, number] : {std::pair{QString("000"), QString("123456")}, {"86", "13900000000"}}) {
        const QJsonObject log = PlayLog(LogIn(area, number));
        EXPECT_TRUE(log["logList"].toArray().isEmpty()) << number.toStdString();
        EXPECT_EQ(log["totalCalorie"].toInt(), 0);
    }
}

} // namespace
