/*
 * Checks the app's text formats against tables of expected strings, once with the English
 * dictionary and once with the Chinese one. The fixture puts the dictionary into the static lookup
 * of Texts and takes it out when the test ends, so that later tests start without one. Clocks,
 * counts and prices expect the same text in both languages, while durations and written dates
 * choose by language. The last test reaches the formats through a layout, with no dictionary set.
 */
#include "ui/text/Format.h"
#include "platform/engine/Assets.h"
#include "platform/framework/Texts.h"
#include "tests/support/Testing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>

#include <limits>

namespace {

/// The formats in the words of one of the demo's dictionaries.
class Formats : public testing::TestWithParam<const char*> {
protected:
    Formats()
    {
        const QJsonObject dictionary =
            QJsonDocument::fromJson(ReadFile(SourcePath(QString("demo/backend/dictionaries/%1.json").arg(GetParam()))))
                .object();
        // The lookup holds its own copy of the dictionary, because it is called after this
        // constructor has returned. A key that is not found comes back as itself, so a dictionary
        // that fails to parse shows up as bare keys in the results.
        Texts::SetLookup([dictionary](const QString& key) { return dictionary.value(key).toString(key); });
    }
    ~Formats() override { Texts::SetLookup({}); }

    // Picks the expected column. A parameter other than en-US counts as Chinese, so a third
    // dictionary would need its own expectations.
    static bool English() { return QString(GetParam()) == "en-US"; }
};

TEST_P(Formats, ClocksCountWholeSecondsAndShowHoursOnlyFromAnHourOn)
{
    // Fractions are cut, not rounded: 59.999 stays at 00:59. 3847 is 3600 + 4 * 60 + 7, which
    // gives 1:04:07 with the hour unpadded. Negative and not-a-number input reads as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},      {1.5, "00:01"},
        {59.999, "00:59"}, {247, "04:07"},
        {3599, "59:59"},   {3600, "1:00:00"},
        {3847, "1:04:07"}, {36000, "10:00:00"},
        {-3, "00:00"},     {std::numeric_limits<double>::quiet_NaN(), "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Format::Clock(seconds), text) << seconds;
}

TEST_P(Formats, FixedClocksKeepTheirDigits)
{
    // One length in three shapes: minutes that run on past 59, hours padded to two digits, and a
    // clip. 3930 s is 65 * 60 + 30, or 1 h 5 min 30 s, so it reads 65:30, 01:05:30 and 05'30''.
    struct Case {
        double seconds;
        const char* minutes;
        const char* hours;
        const char* clip;
    };
    // A game's 90 s, a video's hour left, a play of three hours, a clip past the hour whose hours are not shown.
    const Case cases[] = {
        {0, "00:00", "00:00:00", "00'00''"},
        {90, "01:30", "00:01:30", "01'30''"},
        {330.9, "05:30", "00:05:30", "05'30''"},
        {605.9, "10:05", "00:10:05", "10'05''"},
        {3600, "60:00", "01:00:00", "00'00''"},
        {3930, "65:30", "01:05:30", "05'30''"},
        {3 * 3600 + 62, "181:02", "03:01:02", "01'02''"},
        {-4, "00:00", "00:00:00", "00'00''"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00", "00:00:00", "00'00''"},
        {std::numeric_limits<double>::infinity(), "00:00", "00:00:00", "00'00''"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::MinutesClock(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(Format::HoursClock(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(Format::ClipLength(c.seconds), c.clip) << c.seconds;
    }
}

TEST_P(Formats, DurationsAreInWordsOfTheLanguage)
{
    struct Case {
        double seconds;
        const char* english;
        const char* chinese;
    };
    // Below a minute the seconds are cut (45.7 gives 45); from a minute on, the length is rounded
    // to whole minutes (89 s gives 1, 90 s gives 2). Rounding has to come before the split into
    // hours, or 7199 s would read 1 h 60 min instead of 2 h.
    const Case cases[] = {
        {0, "0 s", "0秒"},      {45.7, "45 s", "45秒"},    {60, "1 min", "1分钟"}, {89, "1 min", "1分钟"},
        {90, "2 min", "2分钟"}, {720, "12 min", "12分钟"}, {3600, "1 h", "1小时"}, {3900, "1 h 5 min", "1小时5分钟"},
        {7199, "2 h", "2小时"}, {-5, "0 s", "0秒"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format::Duration(c.seconds), English() ? c.english : c.chinese) << c.seconds;
}

TEST_P(Formats, DatesAndTimesOfDay)
{
    // The 59 seconds show that the time is cut to the minute; rounding would give 14:06.
    const QDateTime time(QDate(2026, 12, 9), QTime(14, 5, 59));
    EXPECT_EQ(Format::Date(time.date()), English() ? "9 Dec 2026" : "2026年12月9日");
    EXPECT_EQ(Format::DateTime(time), English() ? "9 Dec 2026 14:05" : "2026年12月9日 14:05");
    EXPECT_EQ(Format::TimeOfDay(QTime(7, 3)), "07:03");
    EXPECT_EQ(Format::NumericDate(time.date()), "2026-12-09");
    EXPECT_EQ(Format::NumericDate(QDate(1, 1, 1)), "0001-01-01");
    EXPECT_EQ(Format::NumericDate(QDate()), "");
    EXPECT_EQ(Format::Date(QDate()), "") << "an unknown day is left blank, never a made-up one";
    EXPECT_EQ(Format::DateTime(QDateTime()), "");
}

TEST_P(Formats, PricesCountsAndFiguresDropTheZerosAfterThePoint)
{
    // Amounts are rounded to two places before the zeros go: 19.999 becomes 20.00 and then 20,
    // while 0.05 keeps both places.
    const std::pair<double, const char*> prices[] = {
        {68, "¥68"}, {29.9, "¥29.9"}, {19.999, "¥20"}, {0.5, "¥0.5"}, {0.05, "¥0.05"}, {1280, "¥1,280"}, {0, "¥0"},
    };
    for (const auto& [amount, text] : prices)
        EXPECT_EQ(Format::Price(amount), text) << amount;
    // A record that names its currency keeps it, a space apart; without one, the app's own unit.
    EXPECT_EQ(Format::Price(290, "X"), "X 290");
    EXPECT_EQ(Format::Price(29.5, "X"), "X 29.5");
    EXPECT_EQ(Format::Price(68, ""), "¥68");
    EXPECT_EQ(Format::Count(12345), "12,345");
    EXPECT_EQ(Format::Count(-7), "-7");
    // One place is the default: 3.46 becomes 3.5, and 120.04 becomes 120.0 and then 120.
    EXPECT_EQ(Format::Decimal(3.46), "3.5");
    EXPECT_EQ(Format::Decimal(120.04), "120");
    // This rounds to a negative zero, whose sign must not show.
    EXPECT_EQ(Format::Decimal(-0.01), "0");
    EXPECT_EQ(Format::Decimal(2.346, 2), "2.35");
    EXPECT_EQ(Format::Decimal(std::numeric_limits<double>::infinity()), "0");
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, Formats, testing::Values("en-US", "zh-CN"));

TEST(FormatsInALayout, AreTheSameAsInCode)
{
    // Declared first so that it is destroyed last, after the component and the object made on its
    // engine.
    Assets assets;
    QQmlComponent layout(&Assets::Instance().Qml());
    // JavaScript counts months from 0, so month 11 is December.
    layout.setData("import QtQuick\nimport Korvato.Ui\nQtObject { property string text: Format.clock(247) + ' ' + "
                   "Format.decimal(3.46) + ' ' + Format.date(new Date(2026, 11, 9)) }",
                   QUrl());
    const std::unique_ptr<QObject> item(layout.create());
    ASSERT_TRUE(item) << qPrintable(layout.errorString());
    EXPECT_EQ(item->property("text").toString(), "04:07 3.5 2026-12-09") << "without a dictionary, a plain day";
}

} // namespace
