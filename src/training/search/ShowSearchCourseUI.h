#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/scrolling/ListEdges.h"

/// Every list of courses that a search or a "more" button leads to, six cards a page.
class ShowSearchCourseUI : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, _title)
    UI_FIELD(LoadState, _listState)
    UI_FIELD(ObjectState, _viewAllBtn)
    UI_FIELD(ButtonState, RetrySearch)
    REFERENCE(DragEnd, _dragEnd)
    REFERENCE(QQuickItem, _courseToShowInfoScrollRect)

public:
    static constexpr int PageSize = 6;

    enum class SearchType { SearchWord = 0, AreaUuid = 1, CourseLabUUIDs = 2, History = 3, Collect = 4 };
    using ListType = SearchType;

    /// Which list to show.
    struct SearchUIMessage {
        SearchUIMessage() = default;
        SearchUIMessage(ListType type, QString title, QString wordOrId, QStringList labelUuids, bool showViewAll);
        /// The user's history or favourites under their own titles; any other type gives an empty record.
        explicit SearchUIMessage(ListType type);

        QString Title;
        QString WordOrID; ///< The search word or the area uuid.
        bool ShowViewAllCourseBtn = false;
        QStringList CourseLabUUID;
        ListType SearchType = ListType::SearchWord;
    };

    static QString TypeName(SearchType type);

    void SetSearchData(const SearchUIMessage& message);
    void AddCourseInfoToShow(const QList<CourseToShowInfo>& courses, bool clear);
    void OnDragToEnd();
    int CardCount() const;

    std::optional<CourseToShowListInfo> _courseToShowListInfo;
    int _currentPageNum = 0;
    SearchUIMessage _searchMessage;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void RequestCourse(int page);
    void OnPage(const CourseToShowListInfo& reply, int page);
    KorvatoPagedListAdapter* Cards() const;
    void SetFormWebState(LoadState::FormWebState state) { _listState.setStatus(state); }

    /// Counts the lists shown: a reply for an earlier one is dropped.
    int m_list = 0;
    int m_failedPage = 0;
    QMetaObject::Connection m_dragListener;
};

using SearchUIMessage = ShowSearchCourseUI::SearchUIMessage;
