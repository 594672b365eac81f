/*
 * Checks the rules and small parts of a training run without playing one. The first tests call
 * static functions for score, time left and duration with values at and beyond their limits. The
 * others build a widget directly, or load a small scene with one layout item and open the settings
 * page over it. That last case ties three things together: a toggle on the page changes the stored
 * setting, and the layout below takes it over.
 */
#include "training/widgets/TrainingWidgets.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedTraining.h"
#include "training/forms/D02_2_Form.h"
#include "training/forms/D03_Form.h"
#include "training/forms/TrainingForm.h"
#include "training/scoring/ScoreAnimation.h"

using namespace Korvato;

TEST(TrainingRules, TheFinalScoreAveragesOffsetAngleAndAFloorOfAHundred)
{
    // (A + B + 100) / 3 with A the mean offset share in percent and B the mean angle score.
    EXPECT_NEAR(D03_Form::FinalScore({}, {}), 33.33, 0.01);
    EXPECT_EQ(int(D03_Form::FinalScore({}, {})), 33);
    // Offsets are shares, where 1 means 100 percent, while angle scores are already on a scale to
    // 100: (100 + 100 + 100) / 3 = 100.
    EXPECT_EQ(D03_Form::FinalScore({1, 1}, {100, 100}), 100);
    EXPECT_NEAR(D03_Form::FinalScore({0.5f}, {9.9f}), (50 + 9.9 + 100) / 3, 0.01) << "a low angle score still counts";
    // Taken as they are, these would give (200 + 150 + 100) / 3 = 150, so the result has to be
    // held at 100.
    EXPECT_EQ(D03_Form::FinalScore({2}, {150}), 100);
}

TEST(TrainingRules, TimesLeftAndDurations)
{
    // A fraction of a second is cut off, a negative rest shows as zero, and minutes run on past 59
    // instead of turning into hours: 3600 seconds are "60:00".
    const std::pair<double, QString> left[] = {{65, "01:05"}, {0.4, "00:00"}, {3600, "60:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : left)
        EXPECT_EQ(FitnessVideo::FormatLeft(seconds), text) << seconds;
    // Three numeric parts are required: "00:05:30" is 5 * 60 + 30 = 330. Two parts, letters or an
    // empty text all give 0, so a caller cannot tell them from a true zero.
    const std::pair<QString, int> durations[] = {
        {"00:05:30", 330}, {"1:00:00", 3600}, {"05:30", 0}, {"ab:cd:ef", 0}, {"", 0}};
    for (const auto& [text, seconds] : durations)
        EXPECT_EQ(TrainingForm::DurationSeconds(text), seconds) << text.toStdString();
}

class TrainingWidgets : public SteppedTraining {};

TEST_F(TrainingWidgets, ScoreLevelsAndTheExcellentStreak)
{
    // The limits at 50 and 80 belong to the lower level: 80 is still Great and 80.01 is Excellent.
    // Scores outside 0 to 100 fall into the outermost levels.
    const std::pair<float, FeedbackLevel> levels[] = {
        {50, FeedbackLevel::Miss},  {50.01f, FeedbackLevel::Good},      {60, FeedbackLevel::Good},
        {80, FeedbackLevel::Great}, {80.01f, FeedbackLevel::Excellent}, {150, FeedbackLevel::Excellent},
        {-1, FeedbackLevel::Miss},
    };
    for (const auto& [score, level] : levels)
        EXPECT_EQ(ScoreAnimation::GetScoreLevel(score), level) << score;

    ScoreAnimation popup;
    ScoreAnimationItem excellent, good;
    popup.Excellent = &excellent;
    popup.Good = &good;
    QStringList shown;
    // 90, 95 and 99 make a streak, counted from its second hit: none, X2, X3. The 55 goes to the
    // Good item and leaves the text of Excellent at X3. The last 90 starts a new streak of one, so
    // its count is hidden again.
    for (const float score : {90.f, 95.f, 99.f, 55.f, 90.f}) {
        popup.SetScore(score);
        shown << (excellent.countShown() ? excellent.countText() : QString("-"));
    }
    EXPECT_EQ(shown, (QStringList{"-", "X2", "X3", "X3", "-"}));
    EXPECT_EQ(popup._lastScoreCount, 1);
}

TEST_F(TrainingWidgets, APressOnAShownMenuHidesItAndAPressOnAHiddenOneShowsIt)
{
    FitnessVideo bar;
    bar.ShowMenu();
    bar.OnPointerDown();
    bar.OnPointerClick();
    // The click does not hide the bar itself. It moves the elapsed time up to the limit, and the
    // usual timeout does the rest.
    EXPECT_EQ(bar.currentHideTime, bar.hideTime) << "hides at the next frame of playback";

    bar.HideMenu();
    bar.OnPointerDown();
    bar.OnPointerClick();
    EXPECT_TRUE(bar.menuShown());
    EXPECT_EQ(bar.currentHideTime, 0) << "the press that showed it does not hide it again";

    // A drag taken away before it let go leaves the bar following the video again.
    bar.BeginDrag();
    bar.setProcessValue(0.3f);
    bar.CancelDrag();
    bar.EndDrag(0.7f);
    // After the cancel the bar takes the 0.7 handed to EndDrag(), not the 0.3 it had been dragged
    // to.
    EXPECT_FLOAT_EQ(bar.processValue(), 0.7f);
}

TEST_F(TrainingWidgets, TheSettingsPageAndTheTrainingLayoutAgreeAndFollowEachOther)
{
    LoadSceneWith(R"(Item { objectName: "Layout"; SwitchScreenSize {} })");
    auto* const layout = GetComponent<SwitchScreenSize>(FindObject("Layout"));
    ASSERT_TRUE(layout);
    Frames();
    EXPECT_TRUE(layout->isDefaultSize()) << "nothing stored: the personal size";

    GameEntry::UI->OpenUIForm(UIFormAssetNames::View_D02_2);
    auto* const page = dynamic_cast<D02_2_Form*>(GameEntry::UI->GetUIForm(UIFormAssetNames::View_D02_2));
    ASSERT_TRUE(page);
    // With nothing stored, the page must fall back to the same default as the layout did above.
    EXPECT_TRUE(page->_smallSizeToggle.isOn());
    EXPECT_FALSE(page->_bigSizeToggle.isOn());
    Frames(2);
    // Setting the toggles to the stored state while opening must not count as a choice by the
    // user.
    EXPECT_EQ(PopupText("Toast"), "") << "opening shows no toast";

    page->_bigSizeToggle.setIsOn(true);
    page->_smallSizeToggle.setIsOn(false);
    // The second argument is the default for a missing entry. As it is true, a false can be
    // returned only if the choice was really stored.
    EXPECT_FALSE(GameEntry::Setting->GetBool(D02_2_Form::PersonalScreenSizeSettingKey, true));
    EXPECT_FALSE(layout->isDefaultSize()) << "the training under the page follows at once";
    Frames(2);
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("E02_2_Switched to maximum screen"));

    page->conciseToggle.setIsOn(true);
    EXPECT_TRUE(GameEntry::UserData->IsConciseMode());
    emit page->backBtn.clicked();
    Frames();
    EXPECT_FALSE(GameEntry::UI->GetUIForm(UIFormAssetNames::View_D02_2));
}
