/*
 * Checks the group list, the group details and the ranking forms by opening them and comparing
 * what they show with what a local backend answers. The two plain tests at the top call static
 * text helpers alone; the others share a fixture that points the settings at the backend, signs in
 * and loads the configuration. A test sets up delays or failures where it needs them, opens a form
 * or fills a single entry, and steps frames with StepUntil until a state is reached. Replies
 * arrive during that stepping, so checks on loaded data have to follow such a wait.
 */
#include "account/groups/GroupForms.h"
#include "account/groups/GroupJump.h"
#include "account/ranking/RankingForms.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using namespace UIFormAssetNames;

namespace {

// Up to three units come back whole, more are cut to three plus dots. In the last case the emoji
// fills two units and the letter a the third, so only the b is dropped.
TEST(GroupWidgets, ALongMemberNameIsCutToItsFirstThreeCharacters)
{
    const std::pair<QString, QString> cases[] = {
        {"Alexa", "Ale..."},
        {"Ann", "Ann"},
        {"Anna", "Ann..."},
        {"张三丰李四", "张三丰..."},
        {"", ""},
        // Counted in 16-bit units: a character beyond them takes two.
        {"😀ab", "😀a..."},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(MemberInfo::ShortName(name), shown) << name.toStdString();
}

// Ten million ticks make a second. The first value is 63,850,156,200 seconds, or 739,006 whole
// days and 37,800 seconds, which is 10:30 on the last day.
TEST(RankingRows, TicksFromTheYearOneAreWrittenAsMonthDayAndTime)
{
    // Ticks of 100 ns since 0001-01-01 00:00, as counted by an independent calendar.
    EXPECT_EQ(F02_1PagedRankingItem::TicksText(638'501'562'000'000'000), "05.01 10:30");
    // 86,340 seconds into the day, the last minute of the year: rounding up instead of cutting
    // would carry it over to 01.01 00:00.
    EXPECT_EQ(F02_1PagedRankingItem::TicksText(638'396'639'400'000'000), "12.31 23:59");
    // Zero stands for no time and gives an empty text, where plain conversion would give 01.01
    // 00:00.
    EXPECT_EQ(F02_1PagedRankingItem::TicksText(0), "");
}

/// A signed-in user with the configuration, against the stand-in backend.
class GroupsAndRankings : public SteppedAccount {
protected:
    // The member backend is initialised before this body runs, so its address is known here. The
    // address goes into the settings ahead of Restart, and the sign-in precedes the request for
    // the configuration. EXPECT is used because GoogleTest's ASSERT macros return from the
    // function, which a constructor does not allow.
    GroupsAndRankings()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        bool configured = false;
        GameEntry::UserData->InitSysConfigta([&configured] { configured = true; }, {});
        EXPECT_TRUE(StepUntil([&] { return configured; }));
    }

    // The form is looked up right after the opening, with no frame between. The result is null
    // when the form found under the key is of another type, so callers assert it before use.
    template <typename Form>
    static Form* Open(const QString& key, const OpenRequest& request = {})
    {
        GameEntry::UI->OpenUIForm(key, request);
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    // Expected texts go through the same localisation as the forms, which keeps the tests
    // independent of the language.
    static QString Text(const char* key) { return GameEntry::GetLocalText(key); }

    /// The groups of the stand-in, all of its pages.
    std::vector<GroupInfo> AllGroups()
    {
        // Asks for one page of 100, so a single reply holds the whole list as long as the backend
        // has no more groups than that.
        std::optional<GroupToShowListInfo> reply;
        KorvatoWebAPI::GetGroupList(1, 100, [&reply](const GroupToShowListInfo& list) { reply = list; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        // Without a reply the expectation above has already failed; the empty vector keeps the
        // empty optional from being read.
        return reply ? std::vector<GroupInfo>(reply->data.begin(), reply->data.end()) : std::vector<GroupInfo>();
    }

    // Fetches the list anew at each call. An unknown uuid records a failure but does not stop the
    // test, which goes on with a default group.
    GroupInfo Group(const QString& uuid)
    {
        for (const GroupInfo& group : AllGroups()) {
            if (group.clusterUuid == uuid)
                return group;
        }
        ADD_FAILURE() << "no group " << uuid.toStdString();
        return {};
    }

    // Declared in the derived class, so it is destroyed before the SteppedAccount base.
    const TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(GroupsAndRankings, TheGroupListPagesToItsEndWithoutShowingAGroupTwice)
{
    // The reference for order and content: the page has to arrive at the same list in steps of
    // six.
    const std::vector<GroupInfo> all = AllGroups();
    ASSERT_GT(all.size(), 6u) << "more than one page of six";
    // Drops the requests recorded so far, so that the count below covers the page's own alone.
    backend.Command("forget");
    auto* page = Open<MyGroupPage>(UIView_E05_1_MyGroup);
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->PageState.status() == LoadState::Success; }));
    // The first page, unless the list's end was reached at once and asked for the next.
    ASSERT_TRUE(StepUntil([&] { return page->ShownGroups().size() >= 6; }));
    // More drags than there are pages: the surplus ones must neither send a request nor add a
    // group. Two requests of six cover a list of 7 to 12 groups.
    for (int end = 0; end < 3; ++end) {
        page->OnDragToEnd();
        ASSERT_TRUE(StepUntil([&] { return page->PageState.status() == LoadState::Success; }));
    }
    const QList<GroupInfo> shown = page->ShownGroups();
    ASSERT_EQ(shown.size(), qsizetype(all.size()));
    // Equal length and the same uuid at each position together rule out repeated, skipped and
    // reordered groups.
    for (size_t index = 0; index < all.size(); ++index)
        EXPECT_EQ(shown[index].clusterUuid, all[index].clusterUuid) << index;
    EXPECT_EQ(backend.Requests("userClusterList").size(), 2) << "one request a page, and none beyond the last";
    EXPECT_TRUE(page->GroupDataComparison.active()) << "a group lets the user see group data";

    // A page opened again asks once, and has one handler for a failed jump.
    GameEntry::UI->CloseUIForm(page);
    Frames(2);
    backend.Command("forget");
    page = Open<MyGroupPage>(UIView_E05_1_MyGroup);
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->ShownGroups().size() >= 6; }));
    Frames(10);
    // The reopened page may have gone on to its second page by itself, so the expected figures
    // follow from what it shows: six groups mean one request and page 1, more mean two requests
    // and page 2.
    EXPECT_EQ(backend.Requests("userClusterList").size(), page->ShownGroups().size() > 6 ? 2 : 1);
    // The event is reached through the class and not through the page, so a handler left over from
    // the first opening would make this 2.
    EXPECT_EQ(ButtonJumpUtility::DONTGoToNextPage.Count(), 1);
    EXPECT_EQ(page->currentPageNum, page->ShownGroups().size() > 6 ? 2 : 1);
}

TEST_F(GroupsAndRankings, AFailedGroupListShowsItsFailureAndItsRetryStartsOver)
{
    // Only the next request fails; the retry further down gets the normal reply.
    backend.FailWithStatus("userClusterList", 500, BackendControl::Once);
    auto* const page = Open<MyGroupPage>(UIView_E05_1_MyGroup);
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->PageState.status() == LoadState::Fail; }));
    EXPECT_TRUE(page->RequestFail.active());
    EXPECT_FALSE(page->loadingUI.active());
    EXPECT_TRUE(page->ShownGroups().isEmpty());
    emit page->RequestFailRefresh.clicked();
    ASSERT_TRUE(StepUntil([&] { return !page->ShownGroups().isEmpty(); }));
    EXPECT_FALSE(page->RequestFail.active());
    // The hint for a user without groups has to stay hidden, since the retry did bring some.
    EXPECT_FALSE(page->NotGroup.active());
}

TEST_F(GroupsAndRankings, AGroupShowsEightMembersAndTheRestOnRequest)
{
    struct Case {
        const char* group;
        int members;
    };
    // The user and the group's other members.
    for (const Case c : {Case{"morning-club", 8}, Case{"northwind", 9}, Case{"class-3", 12}}) {
        const GroupInfo group = Group(c.group);
        auto* const page = Open<GroupDetails>(UIView_E05_2_GroupDetails, group);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Title.text(), group.clusterName);
        // The name comes with the open request and can be checked at once; the members need a
        // reply of their own.
        ASSERT_TRUE(StepUntil([&] { return page->_groupMember.has_value(); })) << c.group;
        ASSERT_EQ(page->_groupMember->data.size(), c.members) << c.group;
        EXPECT_EQ(page->ShownMembers().size(), std::min(c.members, 8)) << c.group;
        EXPECT_EQ(page->moreMember.active(), c.members > 8) << c.group;
        if (c.members > 8) {
            emit page->moreMemberButton.clicked();
            EXPECT_EQ(page->ShownMembers().size(), c.members) << c.group;
            // Index 8 is the ninth member, the first one that was hidden. value() gives a default
            // member if the list is still short, so a failed size check above does not lead to a
            // read past the end.
            EXPECT_EQ(page->ShownMembers().value(8).userUuid, page->_groupMember->data[8].userUuid);
            EXPECT_FALSE(page->moreMember.active());
        }
        GameEntry::UI->CloseUIForm(page);
    }
}

TEST_F(GroupsAndRankings, OnlyManagersOpenTheRenamePopupAndItsFieldKeepsNoText)
{
    auto* page = Open<GroupDetails>(UIView_E05_2_GroupDetails, Group("northwind"));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isManager);
    EXPECT_FALSE(page->groupData.active()) << "no permission to see the group's data";
    emit page->groupNameBtn.clicked();
    // Waiting for the toast first gives the next check its meaning: before the click has been
    // handled, the popup would be absent in either case.
    ASSERT_TRUE(StepUntil([] { return PopupText("Toast") == Text("Temporary absence of authority"); }));
    EXPECT_FALSE(Popup(GroupDetails::RenamePopupName));
    GameEntry::UI->CloseUIForm(page);

    page = Open<GroupDetails>(UIView_E05_2_GroupDetails, Group("class-3"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isManager);
    EXPECT_TRUE(page->groupData.active());
    emit page->groupNameBtn.clicked();
    ASSERT_TRUE(StepUntil([] { return Popup(GroupDetails::RenamePopupName) != nullptr; }));
    EXPECT_EQ(PopupText(GroupDetails::RenamePopupName), page->Title.text());
    auto* const field = GetComponent<ModifyingGropNameInputField>(Popup(GroupDetails::RenamePopupName));
    ASSERT_TRUE(field);
    // No frame is stepped between the edit and the check, so the field has to drop the text within
    // the edit itself.
    field->inputField.edit("New name");
    EXPECT_EQ(field->inputField.text(), "");
}

TEST_F(GroupsAndRankings, TheGroupDataAddressCarriesItsValuesPercentEncoded)
{
    GroupInfo group = Group("class-3");
    UserLoginData login = GameEntry::UserData->GetUserLoginData().value();
    // Each sign matters in a query: a bare & would start a new item, and a + is read as a space by
    // many decoders.
    login.token = "a+b/c=&d";
    GameEntry::UserData->SetUserLoginData(login);
    group.clusterUuid = "g 1&x=2";
    group.clusterName = "R&D #1";
    const QUrl address(GroupDetails::GroupDataAddress(group));
    // The query sits behind the # and therefore belongs to the fragment, where QUrl::query() does
    // not see it. It is split while still encoded; decoded first, the & inside the uuid would
    // start an item x of its own.
    const QUrlQuery query(address.fragment(QUrl::FullyEncoded).section('?', 1));
    EXPECT_TRUE(address.fragment().startsWith("/home?"));
    EXPECT_EQ(query.queryItemValue("token", QUrl::FullyDecoded), "a+b/c=&d");
    EXPECT_EQ(query.queryItemValue("clusterUuid", QUrl::FullyDecoded), "g 1&x=2");
    EXPECT_EQ(query.queryItemValue("clusterName", QUrl::FullyDecoded), "R&D #1");
    EXPECT_EQ(query.queryItems().size(), 3);

    // Takes no group; the token is the one stored in the user data above.
    const QUrl comparison(MyGroupPage::ComparisonAddress());
    EXPECT_TRUE(comparison.fragment().startsWith("/databoard?"));
    EXPECT_EQ(
        QUrlQuery(comparison.fragment(QUrl::FullyEncoded).section('?', 1)).queryItemValue("token", QUrl::FullyDecoded),
        "a+b/c=&d");
}

TEST_F(GroupsAndRankings, TheOwnEntryOfTheTimeRankingSaysWhatIsMissingForTheTop100)
{
    // Only the row at index 99, the hundredth place, gets a total. Shorter lists have no such row
    // and ignore the second argument.
    const auto list = [](int entries, int hundredth) {
        QList<UserRankListItem> rows(entries);
        if (entries >= 100)
            rows[99].total = hundredth;
        return rows;
    };
    struct Case {
        UserRank own;
        QList<UserRankListItem> list;
        QString rank;
        QString value;
        std::optional<QString> note;
    };
    const QString missing = Text("To be on the list") + " 15 " + Text("minute");
    // The third value of own is the time and the fourth the rank. In the first case rank 150 is
    // off the list and place 100 has 35, so 35 - 20 = 15 minutes are missing. With 60 rows there
    // is no total to compare with and a general note appears. Rank 0 shows neither time nor note,
    // and rank 100 still counts as listed.
    const Case cases[] = {
        {{"A", "", 20, 150}, list(100, 35), Text("No ranking"), "20", missing},
        {{"A", "", 20, 150}, list(60, 0), Text("No ranking"), "20", Text("cumulative time")},
        {{"A", "", 0, 0}, list(3, 0), Text("No ranking"), Text("No time"), std::nullopt},
        {{"A", "", 50, 4}, list(10, 0), "4", "50", std::nullopt},
        {{"A", "", 50, 100}, list(100, 1), "100", "50", std::nullopt},
    };
    for (const Case& c : cases) {
        RankingParentData entry;
        F02_Ranking::ShowOwnEntry(entry, {0, c.own, c.list});
        EXPECT_EQ(entry._ranking.text(), c.rank) << c.own.rank;
        EXPECT_EQ(entry.timeOrScore.text(), c.value) << c.own.rank;
        EXPECT_EQ(entry.outTop100.active(), c.note.has_value()) << c.own.rank;
        if (c.note) {
            EXPECT_EQ(entry.outTop100.text(), *c.note) << c.own.rank;
        }
    }
}

TEST_F(GroupsAndRankings, TheOwnEntryOfTheScoreLeaderboardShowsItsBestScore)
{
    QList<UserRankListItem> full(100);
    full[99].total = 50;
    struct Case {
        UserRank own;
        QList<UserRankListItem> list;
        QString rank;
        QString value;
        QString best;
    };
    // Place 100 has 50 points, so an unlisted score of 30 lacks 20. Without a hundredth row the
    // label stays that of the best score, and a rank of 5 is shown even though the list is empty.
    const Case cases[] = {
        {{"A", "", 0, 0}, {}, Text("No ranking"), Text("No score"), ""},
        {{"A", "", 80, 5}, {}, "5", "80", Text("Best Score")},
        {{"A", "", 30, 120}, full, Text("No ranking"), "30", Text("To be on the list") + " 20 " + Text("Score")},
        {{"A", "", 30, 120}, QList<UserRankListItem>(40), Text("No ranking"), "30", Text("Best Score")},
    };
    for (const Case& c : cases) {
        RankingParentData entry;
        F02_4_1_Ranking::ShowOwnEntry(entry, {0, c.own, c.list});
        EXPECT_EQ(entry._ranking.text(), c.rank) << c.own.rank;
        EXPECT_EQ(entry.timeOrScore.text(), c.value) << c.own.rank;
        EXPECT_EQ(entry.bestScoreText.text(), c.best) << c.own.rank;
    }
}

TEST_F(GroupsAndRankings, TheFirstThreePlacesShowTheirMedalInsteadOfTheNumber)
{
    RankingParentData entry;
    const std::array<ObjectState*, 3> medals{&entry.topOne, &entry.topTow, &entry.topThree};
    // One entry goes through all four places, as a reused row would, so each step also shows that
    // the medal of the place before is switched off.
    for (int place = 1; place <= 4; ++place) {
        entry.SetRanking(QString::number(place));
        EXPECT_EQ(entry.rankingBG.active(), place <= 3) << place;
        EXPECT_EQ(entry._ranking.active(), place > 3) << place;
        for (int medal = 0; medal < 3; ++medal)
            EXPECT_EQ(medals[medal]->active(), medal + 1 == place) << place;
    }
}

TEST_F(GroupsAndRankings, ASlowAvatarOfAReusedRowNeverReplacesTheNewerOne)
{
    RankingParentData entry;
    const QString art = backend.HttpAddress() + "/art/";
    // Holds back the first avatar alone, so the reply to the second request overtakes it.
    backend.Delay("art", 800, BackendControl::Once);
    entry.SetHeadPortraitURL(art + "person-fill-ED5141.png");
    entry.SetHeadPortraitURL(art + "person-fill-3F7FE0.png");
    ASSERT_TRUE(StepUntil([&] { return !entry.headPortrait.image().isNull(); }));
    QElapsedTimer waited;
    // 1500 ms outlast the delay of 800 ms, so the late avatar has had time to come in. Frames go
    // on meanwhile, otherwise its reply would not be handled.
    waited.start();
    (void)StepUntil([&] { return waited.elapsed() > 1500; });
    // A corner, outside the figure drawn on the colour.
    const QColor ground = entry.headPortrait.image().pixelColor(8, 8);
    EXPECT_GT(ground.blue(), ground.red()) << "the blue avatar, asked for last";

    entry.SetHeadPortraitURL("");
    EXPECT_TRUE(entry.headPortrait.image().isNull());
    EXPECT_TRUE(entry.mIcon.active());
}

TEST_F(GroupsAndRankings, SwitchingPeriodsWhileARequestIsPendingShowsOnlyTheLatestPeriod)
{
    backend.Delay("selectUserRank", 1500, BackendControl::Once);
    auto* const page = Open<F02_Ranking>(GetAssetBundleNameMy(UIView_F02_1_FitnessTimeRanking));
    ASSERT_TRUE(page && page->pagedListAdapter);
    // The first request has to reach the backend before the period changes, or the delay would
    // fall on the month's request instead.
    ASSERT_TRUE(StepUntil([&] { return backend.Requests("selectUserRank").size() >= 1; }));
    page->ShowMonth();
    ASSERT_TRUE(StepUntil([&] { return page->ListState.status() == LoadState::Success; }));
    QElapsedTimer waited;
    // Waits beyond the 1500 ms delay, so that the outdated reply arrives while the month is on
    // show and could overwrite it.
    waited.start();
    (void)StepUntil([&] { return waited.elapsed() > 2000; });
    EXPECT_TRUE(page->isMonth);
    EXPECT_FALSE(page->isALL);
    EXPECT_EQ(page->ListState.status(), LoadState::Success);

    std::optional<SelectUserRank> month;
    const QDateTime now = QDateTime::currentDateTime();
    // Asks for the same month directly, to have a row count that does not depend on the page.
    KorvatoWebAPI::SelectUserRank(now.addMonths(-1), now, "playTime",
                                  [&month](const SelectUserRank& reply) { month = reply; });
    ASSERT_TRUE(StepUntil([&] { return month.has_value(); }));
    EXPECT_EQ(page->pagedListAdapter->ItemCount(), month->data.userRankList.size());
    // The test user has not trained.
    EXPECT_EQ(page->myData->_ranking.text(), Text("No ranking"));
    EXPECT_EQ(page->myData->timeOrScore.text(), Text("No time"));
}

TEST_F(GroupsAndRankings, TheScoreLeaderboardAsksForTheVideoItWasOpenedWith)
{
    backend.Command("forget");
    auto* const page = Open<F02_4_1_Ranking>(UIView_F02_4_1_ScoreLeaderboard, QString("v1"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->ListState.status() == LoadState::Success; }));
    EXPECT_EQ(page->uuid, "v1");
    const QJsonArray requests = backend.Requests("selectVideoRank");
    // Stops the test when there is no request, because the next check reads the first element.
    ASSERT_EQ(requests.size(), 1) << "the reveal asks once";
    // The quotes belong to the search text, so a longer id that merely begins with v1 does not
    // match.
    EXPECT_TRUE(QJsonDocument(requests[0].toObject()).toJson().contains("\"v1\""));
    EXPECT_TRUE(page->isALL);
}

} // namespace
