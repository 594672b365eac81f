/*
 * Tests the course lists and the search pages against a running backend, by what the pages show
 * and by the requests that the backend has recorded. A test opens a page, works its controls and
 * steps frames until the reply has changed the cards, since replies come over real sockets. Where
 * a certain request matters, the test notes the number of requests beforehand and looks from
 * there, because a page may send more than one. Failures and delays are ordered from the backend
 * just before the action that is to meet them.
 */
#include "account/login/LoginCtrl.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/catalogue/CourseGrid.h"
#include "training/catalogue/FitnessC01Form.h"
#include "training/catalogue/FitnessC03UIForm.h"
#include "training/search/FitnessC02.h"
#include "training/search/ShowSearchCourseUI.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QQuickWindow>
#include <QTest>

using namespace UIFormAssetNames;

namespace {

/// A signed-in user against a backend with eight courses in two groups (courses.json beside this file): five carry
/// "burn", the newest is c1, the most popular c2, then c6, c8, c4 and c7.
class Catalogue : public SteppedTraining {
protected:
    // The base constructors have started a run that names no backend. The member backend is
    // constructed before this body, so its address can go into the settings, and the Restart then
    // makes a run that uses them. Signing in comes last, as it needs that run.
    Catalogue()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        settings.AnalyticsAddress = BackendProcess::AnalyticsAddressOf(backend.HttpAddress());
        Preferences::Instance().SetString("PrivacyStr", "1"); // consented, so that analytics leave
        Restart();
        LoadSceneWith("");
        SignInTestUser();
    }

    // Gives null when the page is not open or its logic is of another class.
    template <typename Form>
    static Form* Open(const QString& name, const OpenRequest& request = {})
    {
        GameEntry::UI->OpenUIForm(GetAssetBundleName(name), request);
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(GetAssetBundleName(name)));
    }

    /// The uuids of the courses that the page's grid holds, in order.
    static QStringList Shown(UIFormLogic* form)
    {
        QStringList uuids;
        const KorvatoPagedListAdapter* const list = CourseGrid::Find(form->item(), "CourseCards");
        // Without a list the result is empty, so a wait for a number of cards goes on instead of
        // crashing.
        for (int i = 0; list && i < list->ItemCount(); ++i)
            uuids << list->Data()->At(i).ModelData.value<CourseToShowInfo>().courseUuid;
        return uuids;
    }

    /// The value of a field of the request, or of every field of that name joined by commas.
    static QString Field(const QJsonValue& request, const QString& name)
    {
        // A field that is absent and one that is empty both give an empty string. Repeated fields
        // keep their order, as in "burn,hard".
        QStringList values;
        for (const QJsonValue field : request["fields"].toArray()) {
            if (field["name"] == name)
                values << field["value"].toString();
        }
        return values.join(',');
    }

    // Lists by area are not among these: they are asked for with getHomePageCourse.
    QJsonArray ListRequests() const { return backend.Requests("getCourseListByPage"); }

    // Row and index count from zero: 0, 0 is Burn, 0, 1 is Calm and 1, 1 is Hard. The chip must
    // exist already, so the tests wait for the first cards before they call this.
    static SearchLable* Chip(FitnessC03UIForm* form, int row, int index)
    {
        return form->_labelTree->_labelTrees.value(row)->SearchLables.value(index);
    }

    TestBackend backend{{"--catalogue", SourcePath("tests/training/catalogue/catalogue.json")}};
};

TEST_F(Catalogue, TheGroupPageShowsEachGroupAndOpensItsListUnderTheNameBeforeTheBar)
{
    auto* const home = Open<FitnessC01Form>(View_FitnessHome);
    ASSERT_TRUE(home);
    ASSERT_TRUE(StepUntil([&] { return home->_groupInfo.has_value(); }));
    QList<FitnessC01Item*> tiles;
    for (QQuickItem* child : home->_scrollRect->childItems())
        tiles << GetComponent<FitnessC01Item>(child);
    // Both parts of a group's name show on its tile, on two lines, while the list opened from it
    // takes only the first part as its title.
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0]->_groupNameText.text(), "Cardio\nBurn fat");
    EXPECT_EQ(tiles[1]->_groupNameText.text(), "Relax");

    // The signal runs its handler at once, so the list page has to be open without a frame in
    // between.
    emit tiles[0]->_btn.clicked();
    auto* const list = dynamic_cast<FitnessC03UIForm*>(GameEntry::UI->GetUIForm(GetAssetBundleName(View_CourseList)));
    ASSERT_TRUE(list && list->Visible());
    EXPECT_EQ(list->_title.text(), "Cardio");
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 5; }));
    EXPECT_EQ(Field(ListRequests().last(), "courseLabelGroupUuid"), "cardio");
    EXPECT_EQ(Field(ListRequests().last(), "sortColumn"), ""); // no sort button is on
}

TEST_F(Catalogue, ALabelNarrowsTheListASortOrdersItAndClearingAsksForPageOneWithoutLabels)
{
    auto* const list = Open<FitnessC03UIForm>(View_CourseList);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->_title.text(), GameEntry::GetLocalText("Course list"));
    // A page holds six courses, so the first shows c1 to c6 of the eight.
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 6; }));
    EXPECT_EQ(Shown(list), (QStringList{"c1", "c2", "c3", "c4", "c5", "c6"}));

    Chip(list, 0, 0)->_toggle.setIsOn(true); // Burn
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 5; }));
    EXPECT_EQ(Shown(list), (QStringList{"c1", "c2", "c4", "c6", "c8"}));
    // The number is one above the count of labels that are on: 2 with Burn, 3 with Burn and Hard,
    // and 1 after the clearing, when the clear button goes off.
    EXPECT_EQ(list->ClearTag->_selectNumberText.text(), "2");

    list->_sortGroup->SortByHot.setIsOn(true);
    // Sorting leaves the number of cards at five, so a wait for the size would end before the
    // reply. The first card tells the orders apart: c1 before, c2 by popularity.
    ASSERT_TRUE(StepUntil([&] { return Shown(list).value(0) == "c2"; }));
    EXPECT_EQ(Shown(list), (QStringList{"c2", "c6", "c8", "c4", "c1"}));
    // The sort column is "1" for popularity, "0" for the date and empty when neither button is on.
    EXPECT_EQ(Field(ListRequests().last(), "sortColumn"), "1");
    // One order at a time, and the one that is on can be taken off again.
    list->_sortGroup->SortByDate.setIsOn(true);
    EXPECT_FALSE(list->_sortGroup->SortByHot.isOn());
    EXPECT_TRUE(StepUntil([&] { return Field(ListRequests().last(), "sortColumn") == "0"; }));
    list->_sortGroup->SortByDate.setIsOn(false);
    EXPECT_TRUE(StepUntil([&] { return Field(ListRequests().last(), "sortColumn") == ""; }));
    list->_sortGroup->SortByHot.setIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Shown(list).value(0) == "c2"; }));

    Chip(list, 1, 1)->_toggle.setIsOn(true); // Hard
    // Labels of different rows narrow together: of the five courses with Burn, two are also Hard.
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 2; }));
    EXPECT_EQ(list->ClearTag->_selectNumberText.text(), "3");
    EXPECT_TRUE(list->ClearTag->_ClearBtn.active());
    EXPECT_EQ(Field(ListRequests().last(), "courseLabelUuid"), "burn,hard");

    // Indexes start at zero, so the old count is the index of the first new request: after 7
    // requests, the clearing's is at 7.
    const qsizetype before = ListRequests().size();
    Click("ClearSelectTag");
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 6; }));
    // The clearing's own request; a short list may go on to ask for the next page at once.
    ASSERT_GT(ListRequests().size(), before);
    const QJsonValue cleared = ListRequests()[before];
    EXPECT_EQ(Field(cleared, "courseLabelUuid"), "");
    EXPECT_EQ(Field(cleared, "pageNum"), "1");
    EXPECT_EQ(list->ClearTag->_selectNumberText.text(), "1");
    EXPECT_FALSE(list->ClearTag->_ClearBtn.active());
    EXPECT_FALSE(Chip(list, 0, 0)->_toggle.isOn());
}

TEST_F(Catalogue, TheReplyToTheLatestFilterWinsEvenWhenAnEarlierOneComesLast)
{
    auto* const list = Open<FitnessC03UIForm>(View_CourseList);
    ASSERT_TRUE(list);
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 6; }));

    // Only the next request is held back, so the one for Burn has to be the first to leave.
    backend.Delay("getCourseListByPage", 600, BackendControl::Once);
    Chip(list, 0, 0)->_toggle.setIsOn(true); // Burn: slow
    // Gives the Burn request a frame of its own before the filter changes again.
    Frames();
    Chip(list, 0, 0)->_toggle.setIsOn(false);
    Chip(list, 0, 1)->_toggle.setIsOn(true); // Calm: quick
    ASSERT_TRUE(StepUntil([&] { return Shown(list) == QStringList({"c3", "c5", "c7"}); }));
    // The slow reply comes meanwhile, and changes nothing.
    QElapsedTimer waited;
    waited.start();
    // The backend delays in real time, so the stepped clock would not do here. The wait goes well
    // past the 600 ms and keeps stepping frames, so that the late reply is really handled before
    // the cards are compared.
    ASSERT_TRUE(StepUntil([&] { return waited.elapsed() > 1000; }));
    EXPECT_EQ(Shown(list), (QStringList{"c3", "c5", "c7"}));
    EXPECT_EQ(list->_listState.status(), LoadState::Success);
}

TEST_F(Catalogue, DraggingToTheEndLoadsTheNextPageAndAFailedPageCanBeHadAgain)
{
    auto* const list = Open<FitnessC03UIForm>(View_CourseList);
    ASSERT_TRUE(list);
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 6; }));

    backend.FailWithStatus("getCourseListByPage", 500, BackendControl::Once);
    list->OnDragToEnd();
    // The failure must not move the page number on: a next drag for page three would skip c7 and
    // c8.
    ASSERT_TRUE(StepUntil([&] { return list->_listState.status() == LoadState::Fail; }));
    EXPECT_EQ(Shown(list).size(), 6);

    // Again: page two, not three.
    list->OnDragToEnd();
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 8; }));
    EXPECT_EQ(Field(ListRequests().last(), "pageNum"), "2");
    EXPECT_EQ(list->_listState.status(), LoadState::Success);
    // All eight courses are loaded, so one more drag must leave the number of requests as it is.
    const qsizetype asked = ListRequests().size();
    list->OnDragToEnd(); // there is no third page
    Frames(5);
    EXPECT_EQ(ListRequests().size(), asked);
}

TEST_F(Catalogue, ADragWhileANewFilterLoadsAsksForNoPageOfTheOldList)
{
    auto* const list = Open<FitnessC03UIForm>(View_CourseList);
    ASSERT_TRUE(list);
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 6; }));

    // Holds the reply to the new filter back, so that the drag comes while the old six cards still
    // show.
    backend.Delay("getCourseListByPage", 500, BackendControl::Once);
    const qsizetype before = ListRequests().size();
    Chip(list, 0, 1)->_toggle.setIsOn(true); // Calm: three courses, one page
    list->OnDragToEnd();
    ASSERT_TRUE(StepUntil([&] { return ListRequests().size() > before; }));
    const qsizetype asked = ListRequests().size();
    ASSERT_TRUE(StepUntil([&] { return Shown(list) == QStringList({"c3", "c5", "c7"}); }));
    EXPECT_EQ(ListRequests().size(), asked) << "the old list's second page is not asked for";
    // The new filter starts from page one again, and the drag has not moved it on.
    EXPECT_EQ(list->currentPageNum, 1);
}

TEST_F(Catalogue, AFailedFirstPageShowsTheFailureAndItsRetryAsksAgain)
{
    // Without Once the failure stays in force until ClearFailures, which therefore comes before
    // the retry.
    backend.FailWithStatus("getCourseListByPage", 500);
    auto* const list = Open<FitnessC03UIForm>(View_CourseList);
    ASSERT_TRUE(list);
    ASSERT_TRUE(StepUntil([&] { return list->_listState.status() == LoadState::Fail; }));
    backend.ClearFailures();
    emit list->RetryCourses.clicked();
    ASSERT_TRUE(StepUntil([&] { return Shown(list).size() == 6; }));
    EXPECT_EQ(list->_listState.status(), LoadState::Success);
}

TEST_F(Catalogue, TheResultListTitlesItsListsAndShowsNotFoundOnlyForAnEmptyFirstPage)
{
    // History and collection bring their own titles. An area has none unless the caller gives one.
    const SearchUIMessage history(ShowSearchCourseUI::SearchType::History);
    EXPECT_EQ(history.Title, GameEntry::GetLocalText("history"));
    EXPECT_FALSE(history.ShowViewAllCourseBtn);
    EXPECT_EQ(SearchUIMessage(ShowSearchCourseUI::SearchType::Collect).Title, GameEntry::GetLocalText("collect"));
    EXPECT_EQ(SearchUIMessage(ShowSearchCourseUI::SearchType::AreaUuid).Title, "");

    // Nothing found: not-found, no view-all button, and the count 0 told.
    auto* const results = Open<ShowSearchCourseUI>(
        View_SearchResults, SearchUIMessage(ShowSearchCourseUI::SearchType::SearchWord, " nothing ", "zzz", {}, true));
    ASSERT_TRUE(results);
    // The title is trimmed. It is separate from the word searched for, here "zzz", which matches
    // no course.
    EXPECT_EQ(results->_title.text(), "nothing");
    ASSERT_TRUE(StepUntil([&] { return results->_listState.status() == LoadState::SuccessNotData; }));
    EXPECT_FALSE(results->_viewAllBtn.active());
    // The condition itself moves the clock, ten frames at each call, so that the second after
    // which records are sent passes quickly.
    ASSERT_TRUE(StepUntil([&] {
        Advance(0.2f); // the records of a second leave together
        for (const QJsonValue record : backend.Analytics()) {
            if (record["event"] == "result_receivedsearch")
                return true;
        }
        return false;
    }));
    for (const QJsonValue record : backend.Analytics()) {
        if (record["event"] == "result_receivedsearch") {
            EXPECT_EQ(record["properties"]["keyword_type"], "SearchWord");
            // The record carries the title of the list, not the word "zzz".
            EXPECT_EQ(record["properties"]["keyword"], "nothing");
            // The default of -1 makes a record without the count fail, where a plain toInt would
            // give 0 and pass.
            EXPECT_EQ(record["properties"]["all_result_count"].toInt(-1), 0);
        }
    }

    // An area of eight: two pages; the empty third, should it be asked for, keeps the cards and shows no not-found.
    GameEntry::UI->CloseUIForm(results);
    Frames(2);
    auto* const area = Open<ShowSearchCourseUI>(
        View_SearchResults, SearchUIMessage(ShowSearchCourseUI::SearchType::AreaUuid, "Hot", "7", {}, true));
    ASSERT_TRUE(StepUntil([&] { return Shown(area).size() == 6; }));
    EXPECT_TRUE(area->_viewAllBtn.active());
    area->OnDragToEnd();
    ASSERT_TRUE(StepUntil([&] { return Shown(area).size() == 8; }));
    // Hands an empty later page straight to the form, since the eight courses fill just two pages
    // and the backend need not be asked for a third.
    area->AddCourseInfoToShow({}, false);
    EXPECT_NE(area->_listState.status(), LoadState::SuccessNotData);
    EXPECT_TRUE(area->_viewAllBtn.active());
}

TEST_F(Catalogue, AFailedResultPageShowsTheFailureAndCanBeAskedForAgain)
{
    auto* const results =
        Open<ShowSearchCourseUI>(View_SearchResults, SearchUIMessage(ShowSearchCourseUI::SearchType::CourseLabUUIDs,
                                                                     "Labels", {}, {"burn", "easy"}, false));
    ASSERT_TRUE(results);
    ASSERT_TRUE(StepUntil([&] { return Shown(results).size() == 3; }));
    const QJsonValue asked = ListRequests().last();
    // A list by labels asks for the order by date though no sort was chosen.
    EXPECT_EQ(Field(asked, "sortColumn"), "0");
    EXPECT_EQ(Field(asked, "courseLabelUuid"), "burn,easy");

    // Concerns only the lists by area, so the label list that is still open cannot use the failure
    // up.
    backend.FailWithStatus("getHomePageCourse", 500, BackendControl::Once);
    GameEntry::UI->CloseUIForm(results);
    Frames(2);
    auto* const area = Open<ShowSearchCourseUI>(
        View_SearchResults, SearchUIMessage(ShowSearchCourseUI::SearchType::AreaUuid, "Hot", "7", {}, true));
    ASSERT_TRUE(StepUntil([&] { return area->_listState.status() == LoadState::Fail; }));
    // A failed first page is asked for again with the retry button, a failed later page by
    // dragging to the end once more.
    emit area->RetrySearch.clicked();
    ASSERT_TRUE(StepUntil([&] { return Shown(area).size() == 6; }));
    // A failed next page keeps the cards, shows the failure, and is asked for again, as page two.
    backend.FailWithStatus("getHomePageCourse", 500, BackendControl::Once);
    area->OnDragToEnd();
    ASSERT_TRUE(StepUntil([&] { return area->_listState.status() == LoadState::Fail; }));
    EXPECT_EQ(Shown(area).size(), 6);
    area->OnDragToEnd();
    ASSERT_TRUE(StepUntil([&] { return Shown(area).size() == 8; }));
    EXPECT_EQ(Field(backend.Requests("getHomePageCourse").last(), "pageNum"), "2");

    // Anything but a list request shows the not-found state and asks for nothing.
    GameEntry::UI->CloseUIForm(area);
    Frames(2);
    // Counted after the area's own requests, so that a single request from the wrongly opened page
    // would show.
    const qsizetype before = backend.Requests("getHomePageCourse").size();
    auto* const wrong = Open<ShowSearchCourseUI>(View_SearchResults, QString("7"));
    Frames(5);
    EXPECT_EQ(wrong->_listState.status(), LoadState::Fail);
    EXPECT_EQ(backend.Requests("getHomePageCourse").size(), before);
}

TEST_F(Catalogue, SearchChipsAndTitlesAreCutToTheirWidth)
{
    struct Case {
        QString text, chip;
    };
    // Twelve letters are cut to eight and an ellipsis, while nine letters still fit whole.
    for (const Case& entry : {Case{"jumpingjacks", "jumpingj…"}, Case{"warmupnow", "warmupnow"}}) {
        SearchLableHistory chip;
        chip.SetLable(entry.text, {});
        EXPECT_EQ(chip._lable.text(), entry.chip);
    }

    auto* const search = Open<FitnessC02>(View_Search);
    ASSERT_TRUE(search);
    struct Title {
        QString typed, title;
    };
    const QString seven = QString::fromUtf8("深蹲开合跳拉伸"), eight = seven + QString::fromUtf8("练");
    // Eight characters are cut to seven and three dots, seven stay whole, and blanks around the
    // word are dropped.
    for (const Title& entry : {Title{eight, seven + "..."}, Title{seven, seven}, Title{"  jacks ", "jacks"}}) {
        search->OnSearchLabelClick(entry.typed);
        auto* const results =
            dynamic_cast<ShowSearchCourseUI*>(GameEntry::UI->GetUIForm(GetAssetBundleName(View_SearchResults)));
        ASSERT_TRUE(results && results->Visible());
        EXPECT_EQ(results->_title.text(), entry.title);
        // Only the title is cut: the search itself keeps the whole trimmed word.
        EXPECT_EQ(results->_searchMessage.WordOrID, entry.typed.trimmed());
        PressBack();
        Frames(2);
        ASSERT_TRUE(search->Visible());
    }
}

TEST_F(Catalogue, TheSearchPageSearchesOnceAPressAndClearsTheHistoryAtOnce)
{
    auto* const search = Open<FitnessC02>(View_Search);
    ASSERT_TRUE(search);
    // Waits for the two hot words and the six cards, so that the page's own loading is over before
    // requests are counted below.
    ASSERT_TRUE(StepUntil([&] { return search->_searchHot->childItems().size() == 2 && search->CardCount() == 6; }));

    // An empty input: the button does nothing, the keyboard's done key searches for the placeholder.
    emit search->_searchButton.clicked();
    Frames(2);
    EXPECT_TRUE(search->Visible());
    search->keyboardDone();
    auto* const results =
        dynamic_cast<ShowSearchCourseUI*>(GameEntry::UI->GetUIForm(GetAssetBundleName(View_SearchResults)));
    ASSERT_TRUE(results && results->Visible());
    EXPECT_EQ(results->_searchMessage.WordOrID, search->_placeholder.text().trimmed());
    PressBack();
    Frames(2);

    // The done key, pressed once in the field, searches once, however long the page then stays.
    search->_inputField.setText("Jacks");
    QQuickItem* const field = FindObject("_inputField");
    ASSERT_TRUE(field);
    // The key goes to the window, which passes it to the item with the focus.
    field->forceActiveFocus();
    const qsizetype before = ListRequests().size();
    QTest::keyClick(&Screen::Instance().Window(), Qt::Key_Return);
    ASSERT_TRUE(StepUntil([&] { return ListRequests().size() > before; }));
    // Five more frames give a second search from the same press the time to show up in the count.
    Frames(5);
    EXPECT_EQ(ListRequests().size(), before + 1);
    EXPECT_EQ(Field(ListRequests().last(), "searchTerms"), "Jacks");
    // This is the pointer from the first search, so the test relies on the results page being kept
    // and shown again rather than rebuilt.
    ASSERT_TRUE(StepUntil([&] { return Shown(results) == QStringList({"c1", "c8"}); }));
    PressBack();
    // Two entries: the placeholder's search and "Jacks".
    ASSERT_TRUE(StepUntil([&] { return search->_searchHistory->childItems().size() == 2; }));

    Click("ClearHistory");
    // Checked without a frame in between: the entries go at once and do not wait for the backend,
    // whose request is awaited only afterwards.
    EXPECT_TRUE(search->_searchHistory->childItems().isEmpty());
    ASSERT_TRUE(StepUntil([&] { return !backend.Requests("deleteUserSearchLog").isEmpty(); }));
}

} // namespace
