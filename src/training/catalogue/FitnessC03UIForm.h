#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/scrolling/ListEdges.h"

#include <functional>

class SearchLable;

/// A label that the list can be filtered by. Any number of chips may be on.
class SearchLable : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, _lable)
    UI_FIELD(ToggleState, _toggle)

public:
    using Handler = std::function<void(bool on, SearchLable* chip)>;

    /// Stores the label and the handler first, so that a chip from the pool whose state changes tells its new page.
    void SetLable(const CourseLabelSub& label, QObject* toggleGroup, Handler handler);

    CourseLabelSub CourseLabelInfo;
    Handler _onValueChange;

protected:
    void Start() override;

private:
    bool m_listening = false;
};

/// One category of labels: its name and its chips.
class FitnessC03LableGroupItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, _title)
    /// The parent of the chips.
    REFERENCE(QQuickItem, _lableGroupRoot)

public:
    void SetLabel(const CourseLabel& label, QObject* toggleGroup, const SearchLable::Handler& handler);

    QList<QPointer<SearchLable>> SearchLables;
    CourseLabel CourseLabels;
};

/// The label filters of the course list, one row per category.
class LabelTreeUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Asks for the categories of the group, or of all courses, and rebuilds the rows.
    void InitLabelTree(const std::optional<QString>& group);
    void InitLabelTreeUI(const CourseLabelList& reply);
    /// The uuids of the chips that are on, row by row.
    QStringList GetAllSelectLabels() const;
    int SelectedCount() const { return int(GetAllSelectLabels().size()); }
    /// Every chip off, and then one change for them all.
    void DeselectAllTag();
    void OnSearchLableValueChange(bool on, SearchLable* chip);

    QList<QPointer<FitnessC03LableGroupItem>> _labelTrees;
    /// A change of the chips: whether the one that changed is on.
    Event<bool> OnLabelTreeValueChange;
    /// The categories could not be had.
    std::function<void()> OnLabelTreeFailed;

private:
    void Raise(bool on);

    int m_request = 0;
};

/// The sort buttons; the button at index i sorts by column i.
class SortGroupUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, SortByDate)
    UI_FIELD(ToggleState, SortByHot)
    UI_FIELD(ToggleState, SortByDuration)
    UI_FIELD(ToggleState, SortByCalories)

public:
    /// The index of the first button that is on; -1 when none is.
    int GetSort() const;

    std::vector<ToggleState*> SortGroups{&SortByDate, &SortByHot, &SortByDuration, &SortByCalories};
    Event<bool> OnValueChange;

protected:
    void Awake() override;
};

/// How many filters are on, and the button that clears them.
class FitnessC03ClearTag : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, _selectNumberText)
    UI_FIELD(ObjectState, _ClearBtn)
    UI_FIELD(ObjectState, _tag)

public:
    void SetSelectedNumber(int number);
};

/// The courses of a label group, or of all of them, filtered by labels, sorted, and loaded six at a time.
class FitnessC03UIForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, _title)
    UI_FIELD(LoadState, _listState)
    UI_FIELD(ButtonState, RetryCourses)
    REFERENCE(SortGroupUI, _sortGroup)
    REFERENCE(LabelTreeUI, _labelTree)
    REFERENCE(DragEnd, _dragEnd)
    /// ClearTag, for the layout.
    Q_PROPERTY(FitnessC03ClearTag* clearTag READ clearTag WRITE setClearTag NOTIFY clearTagChanged)
    /// The body that scrolls: the filters above, the cards below.
    REFERENCE(QQuickItem, _rootScrollRect)

public:
    static constexpr int PageSize = 6;

    void SetTitle();
    void RequestCourseShow(int size, int page, int sort, const std::optional<QString>& group, const QStringList& labels,
                           bool clear);
    void AddCourseShowUI(const CourseToShowListInfo& reply, bool clear);
    void OnDragToEnd();
    void OnSortValueChange(bool on);
    void OnLabelTreeValueChange(bool on);
    int CardCount() const;

    QPointer<FitnessC03ClearTag> ClearTag;
    FitnessC03ClearTag* clearTag() const { return ClearTag; }
    void setClearTag(FitnessC03ClearTag* tag)
    {
        ClearTag = tag;
        emit clearTagChanged();
    }
    std::optional<CourseToShowListInfo> _courseToShowListInfo;
    std::optional<QString> _labUID;
    int currentPageNum = 1;

signals:
    void clearTagChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    KorvatoPagedListAdapter* Cards() const;
    void SetFormWebState(LoadState::FormWebState state) { _listState.setStatus(state); }

    /// Counts the first pages asked for: a reply to an older one, or to a page of an older list, is dropped.
    int m_list = 0;
    /// What the retry button asks for again: the label tree (0) or a page of courses.
    int m_failedPage = 0;
};
