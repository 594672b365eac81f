#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/lists/SmallLists.h"

/// One avatar of the learners' row: the picture that the list puts into its "icon".
class LearnerIcon : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, picture)
};

/// The learners' avatars: a row that, with more than three, turns on by one avatar every 3 s.
class UserIcons : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(IconList::KorvatoPagedList, pagedList)

public:
    static constexpr float TurnSeconds = 3;
    static constexpr float ScrollSeconds = 1.5f;
    static constexpr int StillCount = 3;

    /// A list that has not started yet gets them once it has.
    void SetIcons(const QStringList& urls);
    void StartRoate();

    int currentInd = 0;

protected:
    void Update() override;

private:
    void Show(const QStringList& urls);
    Routine Rotate();
    /// Where the list's content starts when that item starts at the viewport's start.
    double ContentXOf(int index) const;

    std::optional<QStringList> m_waiting;
    RoutineHandle m_rotation;
    RoutineHandle m_scroll;
};
