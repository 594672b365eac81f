/*
 * Checks the pages that show a finished training run: its settlement, the heart rate intensity and
 * the comparison with other runs. The first tests feed static helpers with tables of values. The
 * fixture then creates real records, because Train saves a run at the backend and returns its play
 * id, and a LogListItem with that id opens a page. Each page loads its data on its own, so the
 * tests wait for its load state before they read texts and figures. Delays and failures set at the
 * backend show what a page displays while it waits and after an error.
 */
#include "account/results/AnalysisForms.h"
#include "account/results/SettlementForms.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/ResultRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

using namespace UIFormAssetNames;

namespace {

TEST(ResultFigures, TheLengthShowsTheHoursOfTheLastDayAndTheAmountIsAShareOf100)
{
    // The hours wrap at 24: 90000 s are 86400 s and 3600 s more, which leaves 01:00:00. 3725 s are
    // 1 hour, 2 minutes and 5 seconds.
    for (const auto& [seconds, shown] : {std::pair<qint64, const char*>{3725, "01:02:05"},
                                         {90000, "01:00:00"}, // 25 hours
                                         {0, "00:00:00"},
                                         {59, "00:00:59"}})
        EXPECT_EQ(F02_4_0_NormalModeSettlement::Duration(seconds), shown) << seconds;
    // The text may be a fraction or a percentage. Up to 1 it is multiplied by 100, so "0.85" and
    // "85" both give 85 and "1" gives 100. Larger values are cut at 100, and empty or unreadable
    // text counts as 0.
    for (const auto& [amount, share] :
         {std::pair<const char*, float>{"0.85", 85}, {"85", 85}, {"130", 100}, {"", 0}, {"1", 100}, {"lots", 0}})
        EXPECT_FLOAT_EQ(F02_4_0_NormalModeSettlement::AmountOfExercise(amount), share) << amount;
}

TEST(IntensityZones, EveryZoneKeepsASlice)
{
    // A zone never falls below 0.01, so "0", "0.005" and unreadable text all give the same thin
    // slice. Larger amounts pass unchanged; they are not scaled to a sum.
    for (const auto& [amount, slice] : {std::pair<const char*, qreal>{"0", 0.01},
                                        {"0.005", 0.01},
                                        {"2", 2},
                                        {"10", 10},
                                        {"3", 3},
                                        {"", 0.01},
                                        {"n/a", 0.01}})
        EXPECT_DOUBLE_EQ(F02_4_2_ExerciseIntensityAnalysis::ZoneSlice(amount), slice) << amount;
}

TEST(AnalysisCurves, AreReadInTheOrderOfTheTextAndUnreadableValuesCountAs0)
{
    // Keys that a sorted object would put in another order.
    const CurvePoints curve = ReadCurve(R"({"10": "95", "2": 101.5, "100": "x", "1": "97"})");
    // The names keep the order of the text, which a QJsonObject would lose because it sorts its
    // keys. Numbers are accepted with and without quotes, and "x" becomes 0 instead of being
    // dropped, so names and values stay in step.
    EXPECT_EQ(curve.names, (QStringList{"10", "2", "100", "1"}));
    EXPECT_EQ(curve.values, (QList<qreal>{95, 101.5, 0, 97}));
    EXPECT_TRUE(ReadCurve("").values.isEmpty());
    EXPECT_TRUE(ReadCurve("[1, 2]").values.isEmpty());
    // An escaped quote belongs to the key, and a brace inside a nested string does not end the
    // object. Only the outer keys become names.
    EXPECT_EQ(ReadCurve(R"( { "a\"b" : { "nested": [1, "}"] } , "c":"7" } )").names, (QStringList{"a\"b", "c"}));
}

/// The test user with runs of their own, against the stand-in backend.
class ResultPages : public SteppedAccount {
protected:
    ResultPages()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        // As the training layer gives it.
        F02_4_2_ExerciseIntensityAnalysis::MaxHeartRate = [](float age) { return 210 - 0.75f * age; };
        // Forty years and a few days old: a maximum heart rate of 180.
        bool saved = false;
        // The birthday is counted back from today, so the age is 40 on whatever day the test runs.
        // The ten extra days keep it away from the birthday itself. By the formula above, 210 -
        // 0.75 × 40 gives 180.
        GameEntry::UserData->SaveBirthday(QDate::currentDate().addYears(-40).addDays(-10), [&saved] { saved = true; });
        EXPECT_TRUE(StepUntil([&] { return saved; }));
        bool loaded = false;
        // The profile is loaded after the birthday is saved, so that the age is worked out from
        // the new date.
        GameEntry::UserData->InitUserData([&loaded] { loaded = true; }, {});
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
    }

    /// A run of the first course's video, scored as accurate as it was; its play id.
    QString Train(const QString& playStyle, int calories, int seconds, const QString& isComplete, const QString& amount,
                  int accuracy, const QString& accuracyMap = "{}")
    {
        // An empty id means that no reply has come yet. If none comes in time, the failure is
        // recorded and the empty id is returned.
        QString uuid;
        KorvatoWebAPI::SaveLog(accuracy, 0, calories, calories, "first-steps", "test", 0, isComplete, playStyle,
                               seconds, accuracy, "first-steps-1", amount, accuracyMap,
                               [&uuid](const SaveLogData& reply) { uuid = reply.data.videoPlayUuid; });
        EXPECT_TRUE(StepUntil([&] { return !uuid.isEmpty(); }));
        return uuid;
    }

    template <typename Form>
    Form* Open(const QString& key, const LogListItem& run)
    {
        // The run travels as the open request, and the page asks for its details by itself. The
        // result is null if the form under the key has another type.
        GameEntry::UI->OpenUIForm(key, run);
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    const TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(ResultPages, ASmartRunShowsItsFiguresRingsAndTheWayToItsComparison)
{
    // The figures are chosen to pass the limits: a completion of "3" and a score of 130 lie above
    // a full ring, while "0.85" must be read as 85.
    const LogListItem run{.uuid = Train("1", 270, 3725, "3", "0.85", 130), .playStyle = "1"};
    auto* const page = Open<F02_4_0_NormalModeSettlement>(UIView_F02_4_DataSettlement, run);
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->SettlementState.status() == LoadState::Success; }));

    EXPECT_TRUE(page->smartModelParent.active());
    EXPECT_FALSE(page->normalModelParent.active());
    EXPECT_TRUE(page->historyButton.active());
    EXPECT_TRUE(page->strengthButton.active());
    EXPECT_EQ(page->smartMode.time.text(), "01:02:05");
    EXPECT_EQ(page->smartMode.k.text(), "270");
    // 270 kcal are three eggs of 90.
    const QString eggs = GameEntry::GetLocalText("Equivalent to") + " 3 " + GameEntry::GetLocalText("Eggs");
    EXPECT_EQ(page->smartMode.calorieFood.text(), eggs);
    // Both layouts are filled, although only the one for the run's play style is active.
    EXPECT_EQ(page->normalMode.calorieFood.text(), eggs);
    // The picture arrives later than the texts, so it has its own wait.
    EXPECT_TRUE(StepUntil([&] { return !page->smartMode.calorieFoodIcon.image().isNull(); }));
    EXPECT_EQ(page->smartMode.ScoreNumber.text(), "130");
    EXPECT_FLOAT_EQ(page->smartMode.LeftDowm.share(), 1) << "a completion of 3 still fills the ring once";
    EXPECT_FLOAT_EQ(page->smartMode.middleDown.value(), 85);
    // The ring for the score stops at 100, while the number beside it still says 130.
    EXPECT_FLOAT_EQ(page->smartMode.rightDown.value(), 100);
    EXPECT_EQ(page->playMode.text(), GameEntry::GetLocalText("SmartMode"));
    // The spaces around the 1 keep counts such as 10 or 21 from matching.
    EXPECT_TRUE(page->playCount.text().contains(" 1 ")) << page->playCount.text().toStdString();
    EXPECT_EQ(page->ShareKey(run.playStyle), "share_Intelligent_model");
}

TEST_F(ResultPages, AnArRunUsesTheNormalLayoutAndAReopenedPageShowsOnlyItsOwnRun)
{
    // The two runs differ in each figure, so a value left over from the first can be told from one
    // of the second.
    const LogListItem smart{.uuid = Train("1", 500, 600, "1", "0.5", 90), .playStyle = "1"};
    const LogListItem ar{.uuid = Train("2", 60, 300, "0", "0", 0), .playStyle = "2"};
    auto* page = Open<F02_4_0_NormalModeSettlement>(UIView_F02_4_DataSettlement, smart);
    ASSERT_TRUE(page && StepUntil([&] { return page->SettlementState.status() == LoadState::Success; }));
    GameEntry::UI->CloseUIForm(page);
    // The closing gets two frames to finish before the same form is opened again.
    Frames(2);

    // The delay leaves time to look at the reopened page before its own reply arrives.
    backend.Delay("selectSettlement", 800, BackendControl::Once);
    page = Open<F02_4_0_NormalModeSettlement>(UIView_F02_4_DataSettlement, ar);
    ASSERT_TRUE(page);
    EXPECT_NE(page->normalMode.k.text(), "500") << "the run before is not shown while this one is asked for";
    ASSERT_TRUE(StepUntil([&] { return page->SettlementState.status() == LoadState::Success; }));
    EXPECT_TRUE(page->normalModelParent.active());
    EXPECT_FALSE(page->smartModelParent.active());
    // The way to the comparison is offered for the smart run but not for this one.
    EXPECT_FALSE(page->historyButton.active());
    EXPECT_EQ(page->normalMode.k.text(), "60");
    EXPECT_EQ(page->normalMode.time.text(), "00:05:00");
    EXPECT_FLOAT_EQ(page->smartMode.LeftDowm.share(), 0);
    EXPECT_EQ(page->playMode.text(), GameEntry::GetLocalText("ARMode"));
    EXPECT_EQ(page->ShareKey("2"), "share_ar_model");
    EXPECT_EQ(page->ShareKey("0"), "share_mormal_model");
    // A play style that is not known gives an empty key, not one of the others.
    EXPECT_EQ(page->ShareKey(""), "");
}

TEST_F(ResultPages, AFailedResultCanBeAskedForAgain)
{
    const LogListItem run{.videoName = "First Steps", .uuid = Train("0", 120, 900, "1", "0", 0), .playStyle = "0"};
    // Only the first request fails, so the retry below gets a real answer.
    backend.FailWithStatus("selectSettlement", 500, BackendControl::Once);
    auto* const page = Open<F02_4_0_NormalModeSettlement>(UIView_F02_4_DataSettlement, run);
    ASSERT_TRUE(page && StepUntil([&] { return page->SettlementState.status() == LoadState::Fail; }));
    // The name comes from the record that opened the page and needs no reply.
    EXPECT_EQ(page->totalName.text(), "First Steps") << "what the record says stays";
    EXPECT_FALSE(page->myName.text().isEmpty());
    // The signal is sent directly, as a press of the retry button would do.
    emit page->RetrySettlement.clicked();
    ASSERT_TRUE(StepUntil([&] { return page->SettlementState.status() == LoadState::Success; }));
    EXPECT_EQ(page->normalMode.k.text(), "120");
}

TEST_F(ResultPages, TheIntensityShowsTheRatesAsSharesOfTheMaximumForTheAge)
{
    // The percentages below rest on a maximum of 180, which holds only at this age.
    ASSERT_EQ(GameEntry::UserData->GetAge(), 40);
    const LogListItem run{.uuid = Train("1", 200, 600, "1", "0.9", 80), .playStyle = "1"};
    // Stores the heart data of the one run and waits until the backend has them. It is called
    // three times with the same play id, and each reopened page then shows the latest figures. The
    // list must hold five stages, since they are read by index.
    const auto heart = [&](int average, int highest, const QStringList& stages) {
        bool stored = false;
        const QDateTime now = QDateTime::currentDateTime();
        KorvatoWebAPI::InsertHeartDevice(run.uuid, average, highest, 200, stages[0], stages[1], stages[2], stages[3],
                                         stages[4], now.addSecs(-600), now,
                                         [&stored](const ResponsePageData&) { stored = true; });
        EXPECT_TRUE(StepUntil([&] { return stored; }));
    };
    heart(120, 150, {"0", "0.005", "2", "10", "3"});
    bool curve = false;
    KorvatoWebAPI::InsertHeartPoint(run.uuid, {{"00:00:00", "100"}, {"00:00:10", "120"}},
                                    [&curve](const ResponsePageData&) { curve = true; });
    ASSERT_TRUE(StepUntil([&] { return curve; }));

    auto* page =
        Open<F02_4_2_ExerciseIntensityAnalysis>(GetAssetBundleNameMy(UIView_F02_4_2_ExerciseIntensityAnalysis), run);
    ASSERT_TRUE(page && StepUntil([&] { return page->IntensityState.status() == LoadState::Success; }));
    // The first two stages, "0" and "0.005", are raised to the smallest slice; the rest are shown
    // as they were sent.
    EXPECT_EQ(page->heartZone(), (QList<qreal>{0.01, 0.01, 2, 10, 3}));
    EXPECT_EQ(page->heartLine(), (QList<qreal>{100, 120}));
    EXPECT_EQ(page->heartLineNames(), (QStringList{"00:00:00", "00:00:10"}));
    EXPECT_DOUBLE_EQ(page->heartPercentageMax.maximum(), 180);
    // 150 of 180 is 83.3 % and 120 of 180 is 66.7 %; both are rounded to the nearest whole number.
    EXPECT_EQ(page->maxHeartPercentage.text(), "83%");
    EXPECT_EQ(page->avgHeartPercentage.text(), "67%");
    EXPECT_EQ(page->maxHeart.text(), "150");
    EXPECT_FALSE(page->notHeartData.active());

    // Above the maximum for the age, the run's own highest rate is the maximum.
    heart(95, 190, {"1", "1", "1", "1", "1"});
    GameEntry::UI->CloseUIForm(page);
    Frames(2);
    page = Open<F02_4_2_ExerciseIntensityAnalysis>(GetAssetBundleNameMy(UIView_F02_4_2_ExerciseIntensityAnalysis), run);
    ASSERT_TRUE(page && StepUntil([&] { return page->IntensityState.status() == LoadState::Success; }));
    // 190 is above the 180 for the age and takes its place. The highest rate is then 190 of 190,
    // so the share is 100% and never more.
    EXPECT_DOUBLE_EQ(page->heartPercentageMax.maximum(), 190);
    EXPECT_EQ(page->maxHeartPercentage.text(), "100%");
    EXPECT_FALSE(page->notHeartData.active());

    // An average of 0 stands for no measurement. The page still loads with success and shows the
    // notice instead of reporting an error.
    heart(0, 0, {"", "", "", "", ""});
    GameEntry::UI->CloseUIForm(page);
    Frames(2);
    page = Open<F02_4_2_ExerciseIntensityAnalysis>(GetAssetBundleNameMy(UIView_F02_4_2_ExerciseIntensityAnalysis), run);
    ASSERT_TRUE(page && StepUntil([&] { return page->IntensityState.status() == LoadState::Success; }));
    EXPECT_TRUE(page->notHeartData.active()) << "a run without an average heart rate says that none was measured";
}

TEST_F(ResultPages, TheComparisonHidesEmptyCurvesAndBarsAndAReopenedPageStartsAfresh)
{
    // Only one run of the video: there is no run before, so its curve and bar are empty.
    const LogListItem first{.uuid = Train("1", 150, 600, "1", "0.8", 70, R"({"00:00:05": "60", "00:00:10": "80"})"),
                            .playStyle = "1"};
    auto* page =
        Open<F02_4_3_HistoricalDataAnalysis>(GetAssetBundleNameMy(UIView_F02_4_3_HistoricalDataAnalysis), first);
    ASSERT_TRUE(page && StepUntil([&] { return page->ComparisonState.status() == LoadState::Success; }));
    // Curve 0 is this run, curve 1 the best run of the video and curve 2 the run before.
    EXPECT_EQ(page->accuracy0(), (QList<qreal>{60, 80}));
    EXPECT_EQ(page->accuracy1(), (QList<qreal>{60, 80})) << "the video's best is this run";
    EXPECT_TRUE(page->accuracy2().isEmpty());
    EXPECT_TRUE(page->t0.active());
    EXPECT_TRUE(page->t1.active());
    EXPECT_FALSE(page->t2.active());
    // This run, the best, the run before.
    EXPECT_EQ(page->consumptionComparison(), (QList<qreal>{150, 150, 0}));
    EXPECT_TRUE(page->text0.active());
    EXPECT_FALSE(page->text2.active());

    const LogListItem second{.uuid = Train("1", 90, 600, "1", "0.8", 50, R"({"00:00:05": "40"})"), .playStyle = "1"};
    GameEntry::UI->CloseUIForm(page);
    Frames(2);
    // While this reply is held back, the reopened page must show its starting state and nothing of
    // the first run.
    backend.Delay("selectHistoricalData", 800, BackendControl::Once);
    page = Open<F02_4_3_HistoricalDataAnalysis>(GetAssetBundleNameMy(UIView_F02_4_3_HistoricalDataAnalysis), second);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->t2.active()) << "the legends are shown again at each opening";
    EXPECT_EQ(page->consumptionComparison(), (QList<qreal>{0, 0, 0})) << "the last run's bars are gone";
    ASSERT_TRUE(StepUntil([&] { return page->ComparisonState.status() == LoadState::Success; }));
    EXPECT_EQ(page->accuracy0(), (QList<qreal>{40}));
    EXPECT_EQ(page->accuracy2(), (QList<qreal>{60, 80}));
    // This run used 90 kcal. The best and the one before are both the first run, so 150 appears
    // twice.
    EXPECT_EQ(page->consumptionComparison(), (QList<qreal>{90, 150, 150}));
    EXPECT_TRUE(page->t2.active());
    EXPECT_TRUE(page->text2.active());

    // A page that has already loaded goes to Fail when a later request fails.
    backend.FailWithStatus("selectHistoricalData", 500, BackendControl::Once);
    emit page->RetryComparison.clicked();
    EXPECT_TRUE(StepUntil([&] { return page->ComparisonState.status() == LoadState::Fail; }));
}

} // namespace
