#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/scrolling/ListEdges.h"

#include <functional>

/// A word to search for with one tap: a hot word or one of the user's earlier searches.
class SearchLableHistory : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, _lable)
    UI_FIELD(ButtonState, _btn)

public:
    static constexpr int VisibleCharacters = 9;

    /// A tap searches for the whole text, which shows cut to nine characters.
    void SetLable(const QString& text, std::function<void(const QString&)> handler);

    QString Text;

private:
    QMetaObject::Connection m_click;
};

/// The search page of the Fitness tab: a text search, hot words and the user's history as chips, and the hot courses.
class FitnessC02 : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, _inputField)
    UI_FIELD(TextState, _placeholder)
    UI_FIELD(ButtonState, _searchButton)
    UI_FIELD(ObjectState, _historyRow)
    UI_FIELD(LoadState, _hotState)
    UI_FIELD(ButtonState, RetryHot)
    REFERENCE(QQuickItem, _searchHistory)
    REFERENCE(QQuickItem, _searchHot)
    REFERENCE(DragEnd, _dragEnd)
    REFERENCE(QQuickItem, _rootScrollRect)

public:
    static constexpr int PageSize = 6;
    /// Titles of this display width or more are cut.
    static constexpr int TitlePlaces = 15;

    void InitSearchHistory();
    void RefreshUserSearchHistory();
    void RequestCourse(int page, bool clear);
    void AddCourseInfoToShow(const QList<CourseToShowInfo>& courses, bool clear);
    void OnDragToEnd();
    /// Opens the results for the text, or for the placeholder when it is blank.
    void OnSearchLabelClick(const QString& text);
    /// The keyboard's done key.
    Q_INVOKABLE void keyboardDone();
    int CardCount() const;

    std::optional<CourseToShowListInfo> _courseToShowListInfo;
    int currentPageNum = 1;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void InternalSetVisible(bool visible) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void BMPSubmitSearch(const QString& type, const QString& word) const;
    void AddChip(QQuickItem* parent, const QString& text);
    KorvatoPagedListAdapter* Cards() const;

    int m_list = 0;
    int m_history = 0;
    int m_failedPage = 0;
    /// The frame of the last search: a press that reaches the page twice searches once.
    QMetaObject::Connection m_dragListener;
};
