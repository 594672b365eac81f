/*
 * Checks the training history and the calorie page with runs that the tests save to a local
 * backend beforehand. The sorting and the reading of the total are tested alone, on rows built by
 * hand. The other tests build on a fixture that signs in and can save runs, and the calorie page
 * adds a second one that saves three runs and opens the form. Runs have to be saved before a form
 * opens, since it loads its data at the opening. The sums expected later all come from those runs.
 */
#include "account/consume/F02_ConsumeDetails.h"
#include "account/history/F02_3History.h"
#include "account/history/MyDetails.h"
#include "account/mypage/MypageF01.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/CatalogueRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "motion/model/TKorvatoUserVideoPlayLog.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"
#include "ui/text/Format.h"

using namespace UIFormAssetNames;

namespace {

// Sets just the fields that the sorting tests look at. Calories are a text in the record, which is
// why their order needs a test.
LogListItem Entry(int playTime, const QString& calories, const QString& name = {})
{
    return {.videoName = name, .playTime = playTime, .calorieVideo = calories};
}

// Reduces rows to one field that tells them apart, so an order can be compared as a plain list.
QList<int> PlayTimes(const QList<LogListItem>& rows)
{
    QList<int> times;
    for (const LogListItem& row : rows)
        times << row.playTime;
    return times;
}

QStringList Names(const QList<LogListItem>& rows)
{
    QStringList names;
    for (const LogListItem& row : rows)
        names << row.videoName;
    return names;
}

TEST(CalorieRows, TheGreatestStandsAtTheTopAndCaloriesCompareAsNumbers)
{
    using Rows = QList<LogListItem>;
    // Position 0 sorts by play time; the equal calories make sure they cannot decide the order.
    const Rows times{Entry(30, "1"), Entry(90, "1"), Entry(60, "1")};
    EXPECT_EQ(PlayTimes(F02_ConsumeDetails::SortTimeAndK(times, 0)), (QList<int>{90, 60, 30}));

    // Compared as texts, 9 would stand above 20 and 20 above 100, which is the exact reverse of
    // the expected order.
    const Rows calories{Entry(1, "100", "a"), Entry(2, "20", "b"), Entry(3, "9", "c")};
    EXPECT_EQ(Names(F02_ConsumeDetails::SortTimeAndK(calories, 1)), (QStringList{"a", "b", "c"}))
        << "100 above 20 above 9, as numbers";
    // A missing or garbled figure counts as none, and of equal ones the later stands higher.
    const Rows garbled{Entry(1, "abc", "a"), Entry(2, "", "b"), Entry(3, "5", "c"), Entry(4, "0", "d")};
    EXPECT_EQ(Names(F02_ConsumeDetails::SortTimeAndK(garbled, 1)), (QStringList{"c", "d", "b", "a"}));
    EXPECT_EQ(Names(F02_ConsumeDetails::SortTimeAndK(garbled, 2)), (QStringList{"a", "b", "c", "d"}))
        << "another position leaves them";
}

TEST(CalorieRows, TheMyPagesTotalIsReadAsAWholeNumberOrElse0)
{
    // Commas and spaces between groups of digits are dropped, as are spaces around the number. A
    // fraction is not cut to its whole part: 12.5 gives 0, not 12.
    const std::pair<QString, int> cases[] = {{"1,585", 1585}, {"0", 0},   {"", 0},      {"--", 0},
                                             {"12.5", 0},     {"abc", 0}, {" 42 ", 42}, {"1 234 567", 1234567}};
    for (const auto& [text, calories] : cases)
        EXPECT_EQ(F02_ConsumeDetails::CenterCalories(text), calories) << text.toStdString();
}

/// The test user, signed in against the stand-in backend with the demo's courses, and runs of theirs saved as the
/// training forms save them.
class Statistics : public SteppedAccount {
protected:
    Statistics()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        bool loaded = false;
        GameEntry::UserData->InitSysConfigta([&loaded] { loaded = true; }, {});
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
    }

    // Waits for the reply, so that runs are stored in the order of the calls and a form opened
    // afterwards finds them. All three calorie fields get the same figure, so the result does not
    // depend on which one is read. A failed wait ends this method only, not the calling test.
    void Save(const QString& course, const QString& video, int playTime, int calories, const QString& style)
    {
        TKorvatoUserVideoPlayLog log{.videoUuid = video,
                                     .courseUuid = course,
                                     .playStyle = style,
                                     .playTime = playTime,
                                     .deviceCode = "deviceCode",
                                     .calorieScore = calories,
                                     .calorieVideo = calories,
                                     .calorieDevice = calories,
                                     .isComplete = "1",
                                     .amountExercise = "0",
                                     .accuracyMap = "{}"};
        bool saved = false;
        KorvatoWebAPI::SaveLog(log, [&saved](const SaveLogData&) { saved = true; });
        ASSERT_TRUE(StepUntil([&] { return saved; }));
    }

    template <typename Form>
    static Form* Open(const QString& key, const OpenRequest& request = {})
    {
        GameEntry::UI->OpenUIForm(key, request);
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    const TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(Statistics, TheHistoryLoadsAtEachOpeningAndShowsTheNewRuns)
{
    const QString key = GetAssetBundleNameMy(UIView_F02_3_HistoricalData);
    auto* page = Open<F02_3History>(key);
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->HistoryState.status() == LoadState::SuccessNotData; }))
        << "an empty history says so";
    EXPECT_EQ(page->time.text(), "0");
    EXPECT_EQ(page->consume.text(), "0");
    GameEntry::UI->CloseUIForm(page);
    Frames(3);

    // The play times 30 and 90 add up to 120 seconds, shown as 2 minutes, and the calories 12 and
    // 20 to 32.
    Save("jumping-jacks", "jumping-jacks-1", 30, 12, "1");
    Save("squat-basics", "squat-basics-1", 90, 20, "0");
    page = Open<F02_3History>(key);
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->HistoryState.status() == LoadState::Success; }))
        << "a reused form asks again";
    EXPECT_EQ(page->time.text(), "2");
    EXPECT_EQ(page->cumulative.text(), "2") << "two minutes, rounded up";
    EXPECT_EQ(page->consume.text(), "32");
    ASSERT_TRUE(page->pagedList);
    // The rows reach the list after the state has changed to Success, or at the same time, hence a
    // wait of its own.
    EXPECT_TRUE(StepUntil([&] { return page->pagedList->ItemCount() == 2; }));
}

TEST_F(Statistics, ARowShowsItsRunAndTagsSmartModeAlone)
{
    MyDetails row;
    const struct {
        QString style;
        bool smart;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}};
    // The same row takes all three styles, the smart one first, so the later ones also show that
    // the tag and its text are taken away again.
    for (const auto& [style, smart] : cases) {
        row.setLogListItem({.videoName = "Squats",
                            .playTime = 48,
                            .calorieVideo = "x",
                            .createdTime = "2026-03-04 18:05:00",
                            .playStyle = style});
        EXPECT_EQ(row.smartModeParent.active(), smart) << style.toStdString();
        EXPECT_EQ(row.smartMode.text(), smart ? GameEntry::GetLocalText("SmartMode") : QString());
    }
    EXPECT_EQ(row.Total.text(), "Squats");
    EXPECT_EQ(row.Time.text(), "48");
    EXPECT_EQ(row.K.text(), "0") << "garbled calories count as none";
    // Looks for the year alone, which holds for whatever order the date is written in.
    EXPECT_TRUE(row.Data.text().contains("2026")) << row.Data.text().toStdString();
}

class CaloriePage : public Statistics {
protected:
    // The figures used by the tests below start here: 100 + 9 = 109 kcal for burn, 20 for strength
    // and 129 for the day.
    CaloriePage()
    {
        // Today: two runs of a fat-burning course and one of a strength course.
        Save("jumping-jacks", "jumping-jacks-1", 30, 100, "1");
        Save("squat-basics", "squat-basics-1", 90, 20, "0");
        Save("jumping-jacks", "jumping-jacks-1", 60, 9, "2");
        // Has to be set before the page opens, as the page takes its grand total from this text.
        total.centerNumber.setText("1,234");
        page =
            Open<F02_ConsumeDetails>(GetAssetBundleNameMy(UIView_F02_ConsumeDetails), QPointer<HistoricalData>(&total));
        EXPECT_TRUE(page);
        // Chart, chips and rows load separately, so each is waited for and the tests start from a
        // settled page. The null check comes first because a failed EXPECT does not leave the
        // constructor.
        EXPECT_TRUE(StepUntil([&] {
            return page && page->ChartState.status() == LoadState::Success && page->Chips().size() > 1
                && page->RowsState.status() == LoadState::Success;
        }));
    }

    QList<LogListItem> Shown() const
    {
        QList<LogListItem> rows;
        for (const QVariant& row : page->Rows())
            rows << row.value<LogListItem>();
        return rows;
    }

    // Null when no chip carries the label.
    SelectChildComponent* Chip(const QString& label) const
    {
        for (SelectChildComponent* chip : page->Chips()) {
            if (chip->courseLabel.uuid == label)
                return chip;
        }
        return nullptr;
    }

    // Rows count as loaded when they are empty or have failed too; the chart has to succeed. Right
    // after a change this can still describe the old data, so callers also wait for the new sum.
    bool Loaded() const
    {
        return page->ChartState.status() == LoadState::Success && page->RowsState.status() != LoadState::Loading;
    }

    // Owned by the fixture; the page gets only a QPointer to it.
    HistoricalData total;
    F02_ConsumeDetails* page = nullptr;
};

TEST_F(CaloriePage, TheTotalTheChartOfTheYearAndTheRunsOfTheWeek)
{
    EXPECT_EQ(page->grandTotal.center.text(), "1,234") << "as the my page wrote it";
    EXPECT_EQ(page->grandTotal.centerDown.text(),
              GameEntry::GetLocalText("Equivalent to") + " 3 " + GameEntry::GetLocalText("Burgers"));
    EXPECT_FALSE(page->grandTotal.foodImg.image().isNull());

    const QDate today = QDate::currentDate();
    const QList<QString> labels = page->ChartLabels();
    // Both ends count: 365 days back and today make 366 labels, or 367 when a 29 February lies
    // between.
    ASSERT_EQ(labels.size(), today.addYears(-1).daysTo(today) + 1);
    EXPECT_EQ(labels.last(), today.toString("yyyy-MM-dd")) << "a day with calories";
    EXPECT_EQ(page->ChartValues().last(), 129);
    EXPECT_EQ(labels[labels.size() - 2].size(), 5) << "a day without is MM-dd";

    EXPECT_EQ(PlayTimes(Shown()), (QList<int>{90, 60, 30}));
    // The runs of 30, 90 and 60 seconds burnt 100, 20 and 9 kcal, so the order by calories differs
    // from the order by time.
    page->sliderTK.setValue(1);
    EXPECT_EQ(PlayTimes(Shown()), (QList<int>{30, 90, 60})) << "100, 20 and 9 kcal";
}

TEST_F(CaloriePage, ATapOnADayWithCaloriesListsItsRunsAndAnyOtherTapChangesNothing)
{
    // Narrowed to a single run first, so that a list replaced by mistake would show in the row
    // count.
    Chip("strength")->btn.setIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Loaded() && page->ChartValues().last() == 20; }));
    ASSERT_EQ(Shown().size(), 1);
    // Comes after the chip, whose own requests would otherwise be counted below.
    backend.Command("forget");

    // Index 0 is the day a year ago, when nothing was saved, and -1 is no day of the chart.
    page->ChartTapped(0);
    page->ChartTapped(-1);
    // Gives an unwanted request the time to go out before the record is read.
    Frames(3);
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_TRUE(backend.Requests("selectUserPlayLog").isEmpty()) << "a day without calories asks for nothing";

    Chip("")->btn.setIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Loaded() && page->ChartValues().last() == 129; }));
    // The last label is today. The week's list also has three rows, so the count alone cannot tell
    // the two apart; the period text below does.
    page->ChartTapped(int(page->ChartLabels().size()) - 1);
    EXPECT_TRUE(StepUntil([&] { return Loaded() && Shown().size() == 3; }));
    EXPECT_EQ(page->RowsPeriod.text(), Format::Date(QDate::currentDate())) << "the day in words";
}

TEST_F(CaloriePage, AChipNarrowsChartAndRowsAndALabelWithoutRunsClearsTheRows)
{
    // The label calm has a chip although none of the saved runs belongs to it.
    ASSERT_TRUE(Chip("burn") && Chip("calm"));
    Chip("burn")->btn.setIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Loaded() && page->ChartValues().last() == 109; }));
    EXPECT_EQ(PlayTimes(Shown()), (QList<int>{60, 30}));
    EXPECT_EQ(page->uuid, "burn");

    // Moving from a label with runs to one without shows that the old rows are cleared and not
    // just left standing.
    Chip("calm")->btn.setIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Loaded() && page->ChartValues().last() == 0; }));
    EXPECT_TRUE(Shown().isEmpty()) << "no runs of the label stay";
    EXPECT_EQ(page->RowsState.status(), LoadState::SuccessNotData);
    // Choosing one chip switches the other off.
    EXPECT_FALSE(Chip("burn")->btn.isOn());
}

TEST_F(CaloriePage, AFailedChartOrListOffersToTryAgain)
{
    // Both failures are set before the chip is chosen, because that one choice requests chart and
    // rows. Each is used up by one request, so the retries succeed.
    backend.FailWithStatus("selectUserMotionGraphics", 500, BackendControl::Once);
    backend.FailWithStatus("selectUserPlayLog", 500, BackendControl::Once);
    Chip("burn")->btn.setIsOn(true);
    ASSERT_TRUE(StepUntil(
        [&] { return page->ChartState.status() == LoadState::Fail && page->RowsState.status() == LoadState::Fail; }));
    page->RetryChart.clicked();
    page->RetryRows.clicked();
    // Both retries keep the chosen label: 109 kcal and two rows, not the 129 and three of the
    // whole day.
    EXPECT_TRUE(StepUntil([&] { return Loaded() && page->ChartValues().last() == 109 && Shown().size() == 2; }));
}

} // namespace
