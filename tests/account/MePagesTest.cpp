/*
 * Checks the pages of a signed-in user: the goal ring, the version comparison, the language
 * choice, message details and the course lists. The first two tests call static functions with
 * tables of cases and need no backend. The others share a fixture that starts a backend, signs in
 * and loads the configuration and the profile. They then open forms by key, press their toggles
 * directly and let StepUntil or Frames run the application until replies have arrived. What the
 * client sent is read from the requests that the backend has recorded.
 */
#include "account/messages/MessageForms.h"
#include "account/mypage/MypageF01.h"
#include "account/settings/AboutForms.h"
#include "account/settings/SettingForms.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

using namespace UIFormAssetNames;

namespace {

TEST(MyPageFigures, TheRingIsTheShareOfTheWeeklyGoalUpTo100)
{
    struct Case {
        int days;
        QString calories;
        int dayGoal;
        int calorieGoal;
        float ring;
    };
    // The ring is the product of both shares, in percent. With 2 of 4 days and 150 of 300 kcal it
    // is 0.5 × 0.5, so 25; with 4 of 4 days and 75.5 of 151 kcal it is 50. A goal of 0 must give 0
    // and not a division by zero.
    const Case cases[] = {
        {5, "600", 3, 300, 100},                        // 1000, shown as the whole ring
        {2, "150", 4, 300, 25},  {3, "300", 0, 300, 0}, // no goal of days
        {3, "300", 3, 0, 0},                            // no goal of calories
        {0, "", 0, 0, 0},                               // 0 / 0
        {3, "", 3, 300, 0},                             // no calories today
        {4, "75.5", 4, 151, 50},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MypageF01::RingValue(c.days, c.calories, c.dayGoal, c.calorieGoal), c.ring)
            << c.days << " days, " << c.calories.toStdString() << " kcal against " << c.dayGoal << " and "
            << c.calorieGoal;
}

TEST(AboutVersionCheck, VersionsCompareByTheirNumbersAndAMissingPartIsLower)
{
    using enum E04ChechNewVersion::Comparison;
    struct Case {
        const char* app;
        const char* backend;
        std::optional<E04ChechNewVersion::Comparison> result;
    };
    // Text order would put "1.2.10" before "1.2.9" and "10.0" before "2.0", so these rows prove
    // that parts are compared as numbers. A missing part ranks below a 0: "1.2" is older than
    // "1.2.0". A backend text with one part, five parts, a letter or nothing at all gives no
    // result instead of Equal.
    const Case cases[] = {
        {"1.2.10", "1.2.9", Newer},      {"1.2.9", "1.2.10", Older},   {"1.2", "1.2.0", Older},
        {"1.2.0", "1.2", Newer},         {"1.0.0", "1.0.0", Equal},    {"2.0", "10.0", Older},
        {"1.0.0.1", "1.0.0", Newer},     {"1.0.0", "1", std::nullopt}, {"1.0.0", "1.0.0.0.0", std::nullopt},
        {"1.0.0", "v1.0", std::nullopt}, {"1.0.0", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(E04ChechNewVersion::Compare(c.app, c.backend), c.result) << c.app << " against " << c.backend;
}

/// A signed-in user with the configuration and the profile, against the stand-in backend.
class MePages : public SteppedAccount {
protected:
    MePages()
    {
        // Members are built before the constructor's body runs, so the backend already has its
        // address here. The address is set before Restart, and the sign-in comes before the user's
        // data are loaded.
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        bool configured = false;
        GameEntry::UserData->InitSysConfigta([&configured] { configured = true; }, {});
        // A constructor cannot use the ASSERT macros, which return from a void function. A failure
        // here is recorded, but the test body still runs.
        EXPECT_TRUE(StepUntil([&] { return configured; }));
        bool loaded = false;
        GameEntry::UserData->InitUserData([&loaded] { loaded = true; }, {});
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
    }

    template <typename Form>
    static Form* Open(const QString& key, const OpenRequest& request = {})
    {
        // The form is looked up directly after the call, with no frame between. The cast gives
        // null when there is no form under the key or when it has another type, so callers assert
        // the pointer before they use it.
        GameEntry::UI->OpenUIForm(key, request);
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    const TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(MePages, TheRankShowsFrom1To100AndOtherwiseNoRanking)
{
    const QString none = GameEntry::GetLocalText("No ranking");
    // If the lookup merely gave the key back, the rows for 0 and 101 would pass without showing
    // that a translation is used.
    EXPECT_NE(none, "No ranking") << "the dictionary is loaded";
    // Both sides of the upper bound are covered: 100 is still a number and 101 is not. A negative
    // rank such as -3 keeps its number.
    for (const auto& [rank, shown] :
         {std::pair{0, none}, {101, none}, {-3, QString("-3")}, {1, QString("1")}, {100, QString("100")}})
        EXPECT_EQ(MypageF01::RankingShow(rank), shown) << rank;
}

TEST_F(MePages, AnotherLanguageIsStoredAtOnceToldToTheBackendAndReloadsTheSceneWhenThePageCloses)
{
    // A fixed starting language makes the choice of zh-CN below a real change, whatever was stored
    // before.
    GameEntry::UserData->SetLocalAbbData("en-US");
    auto* const page = Open<E00_1_LanguageSetting>(UIView_E00_1_LanguageSetting, false);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Rows().size(), 2);
    ASSERT_TRUE(page->toggles.contains("zh-CN"));
    EXPECT_TRUE(page->toggles["en-US"]->toggle.isOn());
    backend.Command("forget");
    // A spy counts only the signals sent after it was made, so it must exist before the toggle is
    // pressed to catch a reload that comes too early.
    QSignalSpy loads(&SceneManager::Instance(), &SceneManager::sceneLoaded);

    page->toggles["zh-CN"]->toggle.setIsOn(true);
    // No frame has run since the press: the other toggle goes off and the language is stored
    // within the same call.
    EXPECT_FALSE(page->toggles["en-US"]->toggle.isOn());
    EXPECT_EQ(GameEntry::UserData->GetLocalAbbData(), "zh-CN");
    // The record is read anew at each call, so StepUntil can poll this. One request with the
    // languageCode field and the wanted value is enough.
    const auto told = [&](const QString& code) {
        for (const QJsonValue request : backend.Requests("setUserLanguage")) {
            for (const QJsonValue field : request.toObject()["fields"].toArray()) {
                if (field.toObject()["name"] == "languageCode" && field.toObject()["value"] == code)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(StepUntil([&] { return told("zh-CN"); }));
    // A few more frames give a wrong, early reload the chance to show itself.
    Frames(3);
    EXPECT_EQ(loads.count(), 0) << "nothing is reloaded while the page is open";

    GameEntry::UI->CloseUIForm(page);
    EXPECT_TRUE(StepUntil([&] { return loads.count() == 1; }));
}

TEST_F(MePages, ALanguageChosenAndUnchosenBeforeClosingReloadsNothing)
{
    GameEntry::UserData->SetLocalAbbData("en-US");
    auto* const page = Open<E00_1_LanguageSetting>(UIView_E00_1_LanguageSetting, false);
    ASSERT_TRUE(page && page->toggles.contains("zh-CN"));
    QSignalSpy loads(&SceneManager::Instance(), &SceneManager::sceneLoaded);
    page->toggles["zh-CN"]->toggle.setIsOn(true);
    // Going back to the first language stores en-US again. What counts at closing is whether the
    // language differs in the end, not that toggles were pressed.
    page->toggles["en-US"]->toggle.setIsOn(true);
    GameEntry::UI->CloseUIForm(page);
    Frames(5);
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(GameEntry::UserData->GetLocalAbbData(), "en-US");
}

TEST_F(MePages, TheLanguagePageOfTheLoginNeverTellsTheBackend)
{
    GameEntry::UserData->SetLocalAbbData("en-US");
    backend.Command("forget");
    // The true marks the page as opened from the login. The choice is still stored on the device,
    // but no setUserLanguage request may follow.
    auto* const page = Open<E00_1_LanguageSetting>(UIView_E00_1_LanguageSetting, true);
    ASSERT_TRUE(page && page->toggles.contains("zh-CN"));
    page->toggles["zh-CN"]->toggle.setIsOn(true);
    EXPECT_EQ(GameEntry::UserData->GetLocalAbbData(), "zh-CN");
    // Something that is answered after it shows that the backend has had time.
    bool answered = false;
    KorvatoWebAPI::GetFaqTypeList([&answered](const FaqTypeList&) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(backend.Requests("setUserLanguage").size(), 0);
}

TEST_F(MePages, AMessageDetailOpensOnlyWhatCanBeRead)
{
    auto* const list = Open<MyMessageListForm>(GetAssetBundleNameMy(UIView_F00_MessageList),
                                               MyMessageListForm::MyMessageListFormData{"system", "Notices"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Title.text(), "Notices");
    struct Case {
        int type;
        const char* content;
        bool opens;
    };
    // Type 2 opens only with a JSON object that names a course in courseUUid; plain text, an array
    // and an object without that key are refused. Type 7 opens nothing, even with content that
    // could be shown.
    const Case cases[] = {
        {2, R"({"courseUUid": "first-steps", "courseShowLabelUuids": ["a"]})", true},
        {2, "not JSON", false},
        {2, R"(["a list"])", false},
        {2, R"({"courseShowLabelUuids": []})", false},
        {7, "<p>Anything</p>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyMessageListForm::OpenDetail(*list, {c.content, c.type}), c.opens) << c.type << " " << c.content;
    EXPECT_TRUE(list->Visible()) << "the list stays usable";
}

TEST_F(MePages, ALateReplyOfTheTabShownBeforeDoesNotFillTheNextOne)
{
    // One favourite must exist. Without it the late reply would be empty too, and the list would
    // stay at 0 items even if that reply were wrongly used.
    bool collected = false;
    KorvatoWebAPI::CourseCollect("first-steps", [&collected](const ResponseData&) { collected = true; });
    ASSERT_TRUE(StepUntil([&] { return collected; }));
    // Only the first favourites request is slow, so the one at the end of the test is answered
    // without the delay.
    backend.Delay("getUserCollectCourse", 1500, BackendControl::Once);

    auto* const page = Open<MypageF01>(GetAssetBundleNameMy(UIView_F01_Data));
    ASSERT_TRUE(page);
    F01_1MyClass* const lists = F01_1MyClass::Instance;
    ASSERT_TRUE(lists && lists->pagedListAdapter);
    // The slow request must be on its way before the tab changes, or there would be no late reply
    // to ignore.
    ASSERT_TRUE(StepUntil([&] { return backend.Requests("getUserCollectCourse").size() >= 1; }));
    lists->HistoryButton.setIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return lists->CoursesState.status() == LoadState::SuccessNotData; }));
    // Long enough for the favourites to come, late.
    QElapsedTimer waited;
    // The wait of 2500 ms outlasts the delay of 1500 ms. Its result is dropped because the checks
    // below decide.
    waited.start();
    (void)StepUntil([&] { return waited.elapsed() > 2500; });
    EXPECT_EQ(lists->pagedListAdapter->ItemCount(), 0);
    EXPECT_EQ(lists->CoursesState.status(), LoadState::SuccessNotData);
    EXPECT_EQ(lists->NullMessge.text(), GameEntry::GetLocalText("You have not yet conducted the course training"));

    // Back on the favourites, the course appears: the late reply was ignored only for the other
    // tab.
    lists->FavoritesButton.setIsOn(true);
    EXPECT_TRUE(StepUntil([&] { return lists->pagedListAdapter->ItemCount() == 1; }));
    EXPECT_EQ(lists->CoursesState.status(), LoadState::Success);
}

} // namespace
