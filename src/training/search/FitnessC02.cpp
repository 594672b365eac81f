/*
 * Runs the search page, with its input field, the chips of past and popular searches, and a paged
 * list of course cards below. Typed words and chip clicks both end in OnSearchLabelClick, which
 * opens the results page. The cards come page by page through RequestCourse, asked for on opening,
 * on dragging to the end and on retry. Replies arrive later, so each list or history request
 * remembers a counter value, and a reply whose value is no longer current is ignored.
 */
#include "FitnessC02.h"

#include "ShowSearchCourseUI.h"
#include "backend/KorvatoConfig.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "shell/widgets/scrolling/ListEdges.h"
#include "shell/widgets/text/KorvatoExtension.h"
#include "training/catalogue/ButtonJumpUtility.h"
#include "training/catalogue/CourseGrid.h"

#include <QQuickItem>

void SearchLableHistory::SetLable(const QString& text, std::function<void(const QString&)> handler)
{
    // SetLable can run again on a chip taken from the pool; without this the click for its former
    // word would fire too.
    disconnect(m_click);
    Text = text;
    // The click keeps the full text, because the label may show only a shortened form. Chip clicks
    // report type "0", the search button "1".
    m_click = _btn.OnClick(this, [text, handler = std::move(handler)] {
        if (handler)
            handler(text);
        BuriedPointManagement analytics;
        analytics.keywWordType = "0";
        analytics.keyWord = text;
        analytics.SubmitSearch();
    });
    _lable.setText(KorvatoExtension::SetTextWithEllipsis(text, VisibleCharacters));
}

void FitnessC02::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    _placeholder.setText(GameEntry::GetLocalText("Search courses, coaches, moves"));
    KorvatoExtension::AddFilterSymbol(&_inputField);
    _historyRow.setActive(false); // until the user's searches have come
    InitSearchHistory();
    _searchButton.OnClick(this, [this] {
        const QString text = _inputField.text();
        // An empty field does nothing here, whereas the keyboard's done key passes it on and
        // thereby searches for the placeholder.
        if (text.isEmpty())
            return;
        OnSearchLabelClick(text);
        BMPSubmitSearch("1", text);
    });
    RetryHot.OnClick(this, [this] {
        // Page 0 means that nothing has failed yet. Only a retry of page 1 replaces the cards; a
        // later page is appended.
        if (SerialId() != 0 && m_failedPage > 0)
            RequestCourse(m_failedPage, m_failedPage == 1);
    });
}

void FitnessC02::InitSearchHistory()
{
    // The hot words are made once for the page.
    KorvatoWebAPI::GetUserSearchLog(WhileAlive([this](const CUserSearchLogList& reply) {
        for (const QString& word : reply.data.systemSearchContents)
            AddChip(_searchHot, word);
    }));
}

void FitnessC02::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    if (_rootScrollRect)
        QMetaObject::invokeMethod(_rootScrollRect, "positionViewAtBeginning");
    // Replies to requests of an earlier opening now carry an old number and are dropped. It has to
    // change before RequestCourse takes its copy.
    ++m_list;
    _courseToShowListInfo.reset();
    CourseGrid::Clear(Cards());
    RequestCourse(1, true);
    _inputField.setText({});
    // The connection lasts for one opening and is cut in OnClose; otherwise each reopening would
    // add another, and one drag would be handled several times.
    if (_dragEnd)
        m_dragListener = connect(_dragEnd, &DragEnd::OnDragToEnd, this, &FitnessC02::OnDragToEnd);
}

void FitnessC02::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    disconnect(m_dragListener);
}

void FitnessC02::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    if (!visible)
        return;
    _inputField.setText({});
    RefreshUserSearchHistory();
}

void FitnessC02::RefreshUserSearchHistory()
{
    // A newer refresh or a cleared history raises the counter, so the reply to this request then
    // no longer touches the chips.
    const int request = ++m_history;
    KorvatoWebAPI::GetUserSearchLog(WhileOpen([this, request](const CUserSearchLogList& reply) {
        if (request != m_history || !_searchHistory)
            return;
        // The old chips go back to the pool first, or the words would pile up with every refresh.
        KorvatoObjectPool::Instance()->UnSpawnAllChild(FitnessPrefabName::SearchLableHistory, _searchHistory);
        for (const QString& word : reply.data.userSearchContents)
            AddChip(_searchHistory, word);
        _historyRow.setActive(!reply.data.userSearchContents.isEmpty());
    }));
}

void FitnessC02::AddChip(QQuickItem* parent, const QString& text)
{
    if (!parent)
        return;
    QQuickItem* const object = KorvatoObjectPool::Instance()->Spawn(FitnessPrefabName::SearchLableHistory, parent);
    if (auto* const chip = object ? GetComponent<SearchLableHistory>(object) : nullptr)
        chip->SetLable(text, [this](const QString& word) { OnSearchLabelClick(word); });
}

void FitnessC02::RequestCourse(int page, bool clear)
{
    const int list = m_list;
    // The page number moves ahead before the reply comes, so the previous one is kept for the
    // failure branch. If page 3 fails, the number returns to 2 and the next drag asks for 3 again.
    // A failed page 1 stays at 1, since the previous number may stem from an earlier opening.
    const int before = currentPageNum;
    currentPageNum = page;
    // Loading is not shown when a full reload starts with cards still on the page.
    if (CourseGrid::Count(Cards()) == 0 || !clear)
        _hotState.setStatus(LoadState::Loading);
    KorvatoWebAPI::GetHomePageCourse(PageSize, KorvatoConfig::HotCourseUID.first, page,
                                     WhileOpen([this, list, clear](const CourseToShowListInfo& reply) {
                                         if (list != m_list)
                                             return;
                                         // No data is reported only if the page has no cards at
                                         // all; an empty later page just ends the loading state.
                                         const bool none = reply.data.isEmpty() && CourseGrid::Count(Cards()) == 0;
                                         AddCourseInfoToShow(reply.data, clear);
                                         _courseToShowListInfo = reply;
                                         _hotState.setStatus(none ? LoadState::SuccessNotData : LoadState::None);
                                         if (_dragEnd)
                                             _dragEnd->SetCanTriggerEnd();
                                     }),
                                     WhileOpen([this, list, page, before](const ResponseData&) {
                                         if (list != m_list)
                                             return;
                                         // The cards already shown stay; that page can be asked for again.
                                         currentPageNum = page == 1 ? 1 : before;
                                         m_failedPage = page;
                                         _hotState.setStatus(LoadState::Fail);
                                         // A failed later page can be asked for again by dragging.
                                         // After a failed first page the drag is of no use,
                                         // because OnDragToEnd needs an earlier reply, so the
                                         // retry button has to do it.
                                         if (_dragEnd && page > 1)
                                             _dragEnd->SetCanTriggerEnd();
                                     }));
}

void FitnessC02::AddCourseInfoToShow(const QList<CourseToShowInfo>& courses, bool clear)
{
    // An empty reply leaves the present cards alone, even when clear is set.
    if (courses.isEmpty())
        return;
    KorvatoPagedListAdapter* const cards = Cards();
    if (clear)
        CourseGrid::Clear(cards);
    CourseGrid::Append(cards, courses);
}

void FitnessC02::OnDragToEnd()
{
    // Nothing is requested before a first reply has told the number of pages, nor beyond the last:
    // on page 3 of 3 the drag ends here.
    if (!_courseToShowListInfo || currentPageNum >= _courseToShowListInfo->totalPage)
        return;
    RequestCourse(currentPageNum + 1, false);
}

void FitnessC02::OnSearchLabelClick(const QString& text)
{
    // Blank input searches for the placeholder's text. A field with only spaces gets here from the
    // search button too, as it is not empty.
    const QString searched = text.trimmed().isEmpty() ? _placeholder.text() : text;
    const QString word = searched.trimmed();
    // Only the title is shortened; the search itself gets the whole word. Were TitlePlaces 10, a
    // word of 9 places would stay as it is and one of 10 would be cut to 9 plus the dots.
    const QString title = KorvatoExtension::CalculatePlaces(word) < TitlePlaces
                            ? word
                            : KorvatoExtension::InterceptPlaces(word, TitlePlaces - 1) + "...";
    PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_SearchResults),
                SearchUIMessage(ShowSearchCourseUI::SearchType::SearchWord, title, word, {}, false));
}

void FitnessC02::keyboardDone()
{
    if (Visible())
        OnSearchLabelClick(_inputField.text());
}

void FitnessC02::BMPSubmitSearch(const QString& type, const QString& word) const
{
    BuriedPointManagement analytics;
    analytics.keywWordType = type;
    analytics.keyWord = word;
    analytics.SubmitSearch();
}

int FitnessC02::CardCount() const
{
    return CourseGrid::Count(Cards());
}

KorvatoPagedListAdapter* FitnessC02::Cards() const
{
    return CourseGrid::Find(item(), "CourseCards");
}

void FitnessC02::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "ClearHistory") {
        KorvatoWebAPI::DeleteAllUserSearchLog();
        if (_searchHistory)
            KorvatoObjectPool::Instance()->UnSpawnAllChild(FitnessPrefabName::SearchLableHistory, _searchHistory);
        _historyRow.setActive(false);
        // A history reply still on its way would bring the deleted words back; the raised counter
        // makes it stale.
        ++m_history;
    } else if (message.ButtonName == "CourseToShow") {
        ButtonJumpUtility::GoToCourseDetial(message, this);
    }
}
