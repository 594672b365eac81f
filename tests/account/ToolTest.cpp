/*
 * Checks the account helpers by their visible results: week keys and dates, gap filling for chart
 * rows, calories as food, the update request, table files and the chart tooltip. The plain tests
 * call the helpers directly and need no app, while those on SteppedAccount run one and step its
 * frames, because their results arrive later through callbacks or toasts. The expected values sit
 * mostly on boundaries, so a small change in rounding, week rules or labels shows up here.
 */
#include "account/tools/Tool.h"
#include "account/tools/ChartRows.h"
#include "account/tools/ChartTooltip.h"
#include "account/tools/Food.h"
#include "backend/records/Periods.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/devices/SystemServices.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Brennolt::Tool;
using namespace testing;

namespace {

QDateTime Day(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

// Renders a row as time=calories, so that a single matcher checks order, labels and values of the
// whole list.
QStringList Points(const Rows& rows)
{
    QStringList points;
    for (const RowsItem& row : rows)
        points << row.createdTime + '=' + QString::number(row.totalCalorie);
    return points;
}

// Runs the external unzip program, whose -p option writes the part to standard output. If the
// program or the part is missing the result is empty, which a negative match alone would accept.
QByteArray Unzip(const QString& path, const QString& part)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", path, part});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

} // namespace

TEST(Tool, ReadsWeekKeys)
{
    // A key is a four-digit year followed by a week of one or two digits. Weeks run Monday to
    // Sunday and week 1 holds 1 January: that day was a Sunday in 2023, so week 1 starts on 26
    // December 2022. Eleven weeks later week 12 starts on 13 March and ends on the 19th.
    EXPECT_EQ(GetWeekStartTime("20241"), Day(2024, 1, 1));
    EXPECT_EQ(GetWeekStartTime("20231"), Day(2022, 12, 26));
    EXPECT_EQ(GetWeekStartTime("202501"), Day(2024, 12, 30));
    EXPECT_EQ(GetWeekEndTime("202312"), Day(2023, 3, 19));
    EXPECT_EQ(ServerDataToDataTime_Week("20231"), "12-26/01-01");
    for (const char* key : {"2024", "2024x", "", "2024-1"})
        EXPECT_THROW(GetWeekStartTime(key), Error) << key;
    // One digit short, a day that February lacks, and separators the format does not have.
    for (const char* text : {"2024051", "20240231", "2024-05-01"})
        EXPECT_THROW(ServerDataToDataTime(text, "yyyyMMdd"), Error) << text;
}

TEST(Tool, CountsWeeksAsTheCultureDoes)
{
    // US weeks start on Sunday and 1 January is in week 1, so Sunday the 3rd opens week 2. German
    // weeks start on Monday and the first needs four days, so the same Sunday still belongs to
    // week 53 of 2020.
    EXPECT_EQ(WeekOfYear(Day(2021, 1, 2), QLocale("en_US")), 1);
    EXPECT_EQ(WeekOfYear(Day(2021, 1, 3), QLocale("en_US")), 2);
    EXPECT_EQ(WeekOfYear(Day(2021, 1, 3), QLocale("de_DE")), 53);
}

TEST(Tool, FillsTheGapsBetweenTheServersRows)
{
    const Rows days = {{1, "2023-12-29"}, {2, "2023-12-30"}, {3, "2024-01-02"}, {4, "2024-01-02"}, {5, "2024-01-03"}};
    // The times of day must not cut off either end. Rows outside the range are dropped, and of two
    // rows for one day the later wins, hence 4 and not 3.
    EXPECT_THAT(Points(CreateRowsData(days, Day(2023, 12, 30).addSecs(50000), Day(2024, 1, 2).addSecs(50000), "day",
                                      "yyyy-MM-dd")),
                ElementsAre("2023-12-30=2", "12-31=0", "2024-01-01=0", "2024-01-02=4"));
    // The range spans 29 February 2024, so the ends lie 366 days apart, and both are counted.
    EXPECT_EQ(CreateNullRows_Day(Day(2023, 6, 1), Day(2024, 6, 1)).size(), 367);

    QLocale::setDefault(QLocale("en_US"));
    EXPECT_THAT(Points(CreateRowsData({{7, "2024-01"}}, Day(2023, 12, 5), Day(2024, 2, 5), "month", "yyyy-MM")),
                ElementsAre("Dec=0", "2024-01=7", "Feb=0"));
    // The row's text has no year, so the range is built in the current one for the row to fall
    // inside it.
    const int year = QDate::currentDate().year();
    // Seven-day steps from 1 March give the 1st, 8th and 15th. The server's row stands in the
    // second place and keeps its own text.
    EXPECT_THAT(Points(CreateRowsData({{7, "03-02/03-08"}}, Day(year, 3, 1), Day(year, 3, 15), "all", "MM-dd/MM-dd")),
                ElementsAre("03/01-03/08=0", "03-02/03-08=7", "03/15-03/22=0"));
    EXPECT_THAT(CreateRowsData(days, Day(2023, 12, 30), Day(2024, 1, 2), "hour", "yyyy-MM-dd"), IsEmpty());
}

TEST(Tool, ExpressesCaloriesAsFood)
{
    // Quantities round up: 30 calories are one ham and 31 are two. The food changes at 270 and at
    // 810, and a negative amount still gives one ham while zero gives none.
    const std::tuple<int, QString, int> cases[] = {
        {-50, "Hams", 1},    {0, "Hams", 0},       {1, "Hams", 1},       {30, "Hams", 1},
        {31, "Hams", 2},     {269, "Hams", 9},     {270, "Eggs", 3},     {809, "Eggs", 9},
        {810, "Burgers", 2}, {1200, "Burgers", 2}, {1201, "Burgers", 3},
    };
    for (const auto& [calories, name, quantity] : cases) {
        const Food food = Calories2Food(calories);
        EXPECT_EQ(std::pair(food.displayKey, food.quantity), std::pair(name, quantity)) << calories;
    }
}

using ToolInApp = SteppedAccount;

TEST_F(ToolInApp, EachFoodHasItsPicture)
{
    for (const int calories : {30, 300, 900}) {
        QImage picture;
        Calories2FoodSprite(calories, [&](const QImage& loaded) { picture = loaded; });
        Frames(2);
        EXPECT_FALSE(picture.isNull()) << calories;
    }
}

TEST_F(ToolInApp, AnUpdateOpensTheStorePageOrToastsTheFailure)
{
    // Records the address instead of opening it; the comma expression assigns first and then
    // reports success.
    struct Browser : LinuxSystemServices {
        bool OpenUrl(const QUrl& url) override { return opened = url, true; }
        QUrl opened;
    };
    const TestBackend backend;
    backend.Command("version", {{"androidUrl", "https://store.example/korvato"}});
    settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
    Restart();
    Devices::Install<SystemServices, Browser>();

    AppUpdateVer();
    ASSERT_TRUE(StepUntil([] { return PopupText("Toast") == "New version found"; }));
    EXPECT_EQ(static_cast<Browser&>(Devices::Get<SystemServices>()).opened, QUrl("https://store.example/korvato"));

    // The second toast has a different text, so the wait cannot be met by the one left from the
    // first call.
    backend.DropConnection("selectVersion");
    AppUpdateVer();
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == "Request Fail!"; }));
}

TEST(Tool, WritesTablesToFiles)
{
    const QTemporaryDir folder;
    DictionaryToCSV({{"b", "1"}, {"a", "二"}}, folder.filePath("table.csv"));
    // A semicolon follows each cell, the last included, but no newline follows the last row. Rows
    // keep the given order.
    EXPECT_EQ(ReadFile(folder.filePath("table.csv")), "b;1;\na;二;");
    EXPECT_THROW(DictionaryToCSV({}, folder.filePath("missing/table.csv")), Error);

    const QString book = folder.filePath("book.xlsx");
    CreateExcel(book, "One");
    WriteExcel(book, "One", {{"old", "1"}, {"kept", "2"}});
    CreateExcel(book, "Two");
    WriteExcel(book, "Two", {{"other", "3"}});
    // Writing goes by sheet name and replaces only the cells it covers: row 1 changes, "kept"
    // stays in row 2, and sheet Two does not leak in.
    WriteExcel(book, "One", {{"<new>", "4"}});
    const std::string sheet = Unzip(book, "xl/worksheets/sheet1.xml").toStdString();
    EXPECT_THAT(sheet, ContainsRegex(R"("A1".*>&lt;new.*"B1".*>4<.*"A2".*>kept<.*"B2".*>2<)"));
    EXPECT_THAT(sheet, Not(AnyOf(HasSubstr("old"), HasSubstr("other"))));

    // A refused call must leave the book unchanged byte for byte, whether the sheet name is taken
    // or unknown.
    const QByteArray before = ReadFile(book);
    EXPECT_THROW(CreateExcel(book, "Two"), Error);
    EXPECT_THROW(WriteExcel(book, "Three", {}), Error);
    EXPECT_THROW(CreateExcel(folder.filePath("table.csv"), "One"), Error);
    EXPECT_EQ(ReadFile(book), before);
}

TEST(ChartTooltip, NamesTheTappedEntryOrHides)
{
    int hidden = 0;
    ChartTooltip tooltip{.dataIndexes = {7}, .xValues = {2.9}, .yValues = {4.2}};
    tooltip.format = [](int index) { return QString("day %1\nkcal").arg(index); };
    tooltip.hide = [&] { ++hidden; };
    // The position 2.9 is cut down to index 2, not rounded to 3.
    EXPECT_EQ(tooltip.KorvatoGetFormatterContent(), "day 2\nkcal");
    tooltip.isXAxisValue = true;
    EXPECT_EQ(tooltip.KorvatoGetFormatterContentIndexString(), "day 4");
    // No value, a negative one and an infinite one give no index: the text is empty and hide runs
    // once for each, while the successful calls before did not run it.
    for (const QList<double>& values : {QList<double>{}, {-1}, {qInf()}}) {
        tooltip.yValues = values;
        EXPECT_EQ(tooltip.KorvatoGetFormatterContentIndexString(), "");
    }
    EXPECT_EQ(hidden, 3);
    // A value chart takes its index from dataIndexes, so the infinite yValues left by the loop no
    // longer matter.
    tooltip.isValueChart = true;
    EXPECT_EQ(tooltip.KorvatoGetFormatterContentIndexString(), "day 7");
}
