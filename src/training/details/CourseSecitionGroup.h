#pragma once

#include "backend/records/CourseRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "shell/widgets/small/ToggleGroup.h"

class CourseSecitionGroup;
class CourseSectionItem;

/// Handlers of an event of a section row.
using CourseSectionEvent = Event<CourseSectionItem*>;

/// One section of a course, a pooled row ("CourseLink"): its name, length, modes, and the ranking and teaching
/// buttons. Selecting it tells its group.
class CourseSectionItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, Toggle)
    UI_FIELD(TextState, Name)
    UI_FIELD(TextState, Duration)
    UI_FIELD(ObjectState, SmartTag)
    UI_FIELD(ObjectState, ARTag)
    UI_FIELD(ButtonState, RankBtn)
    UI_FIELD(ButtonState, ExplainBtn)

public:
    /// Setting the toggle here raises nothing.
    void SetInfo(const TKorvatoVideo& video, bool selected, ToggleGroup* group);

    TKorvatoVideo Info;
    QPointer<CourseSecitionGroup> SecitionGroup;
    /// The row's place in its group's list.
    int Index = -1;

private:
    void RemoveListeners();

    std::vector<QMetaObject::Connection> m_listeners;
};

/// The sections of a course, one of them selected.
class CourseSecitionGroup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString RowTemplate = "CourseLink";

    /// Rows under this behaviour's item, the first selected; the rows of the last call go back to the pool.
    void CreateItem(const QList<TKorvatoVideo>& videos);
    /// The live rows, in order.
    std::vector<CourseSectionItem*> Rows() const;

    QList<TKorvatoVideo> CousrseSectionItems;
    ToggleGroup toggleGroup;
    CourseSectionEvent OnSelectCourseItemEvent;
    CourseSectionEvent OnExplainClickEvent;
    CourseSectionEvent OnRankClickEvent;
};

/// Whole seconds of a duration of hours, minutes and seconds separated by ":"; 0 for anything else.
int DurationSeconds(const QString& duration);
