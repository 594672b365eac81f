/*
 * Shows one list of courses in pages of six, whichever of five sources it comes from. OnOpen
 * passes the record it was opened with to SetSearchData, which asks for page 1; later pages are
 * asked for when the list is dragged to its end, or by the retry button after a failure. Replies
 * go through OnPage to the card list. The record kept in _searchMessage decides the source of
 * later pages too, and m_list ties a reply to the opening that asked for it.
 */
#include "ShowSearchCourseUI.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/widgets/scrolling/ListEdges.h"
#include "training/catalogue/ButtonJumpUtility.h"
#include "training/catalogue/CourseGrid.h"

#include <QQuickItem>

// ListType stands for the enum here, because the record's own member SearchType hides that name.
ShowSearchCourseUI::SearchUIMessage::SearchUIMessage(ListType type, QString title, QString wordOrId,
                                                     QStringList labelUuids, bool showViewAll)
    : Title(std::move(title))
    , WordOrID(std::move(wordOrId))
    , ShowViewAllCourseBtn(showViewAll)
    , CourseLabUUID(std::move(labelUuids))
    , SearchType(type)
{
}

// Both lists belong to the user, so WordOrID stays empty: their requests take only a page and a
// size. Another type is not kept, and SearchType stays SearchWord.
ShowSearchCourseUI::SearchUIMessage::SearchUIMessage(ListType type)
{
    if (type == ListType::History) {
        Title = GameEntry::GetLocalText("history");
        SearchType = type;
    } else if (type == ListType::Collect) {
        Title = GameEntry::GetLocalText("collect");
        SearchType = type;
    }
}

// These names go out with the analytics event in OnPage, so changing one changes what is reported.
QString ShowSearchCourseUI::TypeName(SearchType type)
{
    switch (type) {
    case SearchType::SearchWord: return QStringLiteral("SearchWord");
    case SearchType::AreaUuid: return QStringLiteral("AreaUuid");
    case SearchType::CourseLabUUIDs: return QStringLiteral("CourseLabUUIDs");
    case SearchType::History: return QStringLiteral("History");
    case SearchType::Collect: return QStringLiteral("Collect");
    }
    return {};
}

void ShowSearchCourseUI::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetrySearch.OnClick(this, [this] {
        if (SerialId() != 0 && m_failedPage > 0)
            RequestCourse(m_failedPage);
    });
}

void ShowSearchCourseUI::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    if (_dragEnd)
        m_dragListener = connect(_dragEnd, &DragEnd::OnDragToEnd, this, &ShowSearchCourseUI::OnDragToEnd);
    // Raised before SetSearchData asks for page 1, since RequestCourse copies the number into its
    // callbacks.
    ++m_list;
    _courseToShowListInfo.reset();
    CourseGrid::Clear(Cards());
    SetFormWebState(LoadState::None);
    if (_courseToShowInfoScrollRect)
        QMetaObject::invokeMethod(_courseToShowInfoScrollRect, "positionViewAtBeginning");
    const SearchUIMessage* const message = std::any_cast<SearchUIMessage>(&request);
    // Trying again helps a list that could not be had, not a request for no list.
    RetrySearch.setActive(message != nullptr);
    if (message) {
        SetSearchData(*message);
        return;
    }
    _title.setText({});
    _viewAllBtn.setActive(false);
    SetFormWebState(LoadState::Fail);
}

void ShowSearchCourseUI::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    // OnOpen connects anew each time; without this, one drag after a second opening would call
    // OnDragToEnd twice.
    disconnect(m_dragListener);
}

void ShowSearchCourseUI::SetSearchData(const SearchUIMessage& message)
{
    _searchMessage = message;
    _title.setText(message.Title.trimmed());
    _viewAllBtn.setActive(message.ShowViewAllCourseBtn);
    RequestCourse(1);
}

void ShowSearchCourseUI::RequestCourse(int page)
{
    SetFormWebState(LoadState::Loading);
    // If page 3 fails while page 2 is the last one shown, the number goes back to 2 and the next
    // drag asks for 3 again.
    const int before = _currentPageNum;
    _currentPageNum = page;
    const int list = m_list;
    auto ok = WhileOpen([this, list, page](const CourseToShowListInfo& reply) {
        if (list == m_list)
            OnPage(reply, page);
    });
    auto fail = WhileOpen([this, list, page, before](const ResponseData&) {
        if (list != m_list)
            return;
        // Nothing of that page came: it can be asked for again, by the retry button or by dragging to the end.
        _currentPageNum = page == 1 ? 0 : before;
        m_failedPage = page;
        SetFormWebState(LoadState::Fail);
        if (_dragEnd && page > 1)
            _dragEnd->SetCanTriggerEnd();
    });
    const SearchUIMessage& message = _searchMessage;
    switch (message.SearchType) {
    case SearchType::SearchWord:
        KorvatoWebAPI::GetCourseListBySearchTerms(PageSize, page, message.WordOrID, ok, fail);
        break;
    case SearchType::AreaUuid: KorvatoWebAPI::GetHomePageCourse(PageSize, message.WordOrID, page, ok, fail); break;
    case SearchType::CourseLabUUIDs:
        KorvatoWebAPI::GetCourseListByCourseLabeslUuid(PageSize, page, 0, message.CourseLabUUID, ok, fail);
        break;
    case SearchType::History: KorvatoWebAPI::GetUserHistoryCourse(page, PageSize, ok, fail); break;
    case SearchType::Collect: KorvatoWebAPI::GetUserCollectCourse(page, PageSize, ok, fail); break;
    }
}

void ShowSearchCourseUI::OnPage(const CourseToShowListInfo& reply, int page)
{
    _courseToShowListInfo = reply;
    AddCourseInfoToShow(reply.data, page == 1);
    if (_dragEnd)
        _dragEnd->SetCanTriggerEnd();
    if (page != 1)
        return;
    // Only the first page reports, so scrolling on does not count one search again; a search that
    // found nothing reports too, with its total.
    BuriedPointManagement analytics;
    analytics.keywWordType = TypeName(_searchMessage.SearchType);
    analytics.keyWord = _searchMessage.Title.trimmed();
    analytics.allResultCount = reply.total;
    analytics.ResultReceivedsearch();
}

void ShowSearchCourseUI::AddCourseInfoToShow(const QList<CourseToShowInfo>& courses, bool clear)
{
    KorvatoPagedListAdapter* const cards = Cards();
    // Clearing comes before the count below: an empty page 1 then counts 0 cards and shows as not
    // found, while an empty page 3 after 12 cards only ends the loading state.
    if (clear)
        CourseGrid::Clear(cards);
    if (courses.isEmpty()) {
        // Only a list that has nothing at all was not found; an empty later page just ends it.
        const bool nothing = CourseGrid::Count(cards) == 0;
        SetFormWebState(nothing ? LoadState::SuccessNotData : LoadState::None);
        if (nothing)
            _viewAllBtn.setActive(false);
        return;
    }
    SetFormWebState(LoadState::None);
    CourseGrid::Append(cards, courses);
}

void ShowSearchCourseUI::OnDragToEnd()
{
    // With totalPage 3, a drag at page 2 asks for page 3, and a drag at page 3 does nothing.
    // Before the first reply the total is unknown, so nothing is asked for either.
    if (!_courseToShowListInfo || _currentPageNum >= _courseToShowListInfo->totalPage)
        return;
    RequestCourse(_currentPageNum + 1);
}

int ShowSearchCourseUI::CardCount() const
{
    return CourseGrid::Count(Cards());
}

KorvatoPagedListAdapter* ShowSearchCourseUI::Cards() const
{
    return CourseGrid::Find(item(), "CourseCards");
}

void ShowSearchCourseUI::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    ButtonJumpUtility::GoToCourseDetial(message, this);
    if (message.ButtonName == "ViewAllCourse")
        PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseList));
}
