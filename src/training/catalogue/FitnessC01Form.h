#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"

#include <functional>

namespace CatalogueData {
inline const QString AreaName = QStringLiteral("AreaName");
} // namespace CatalogueData

/// The title of the course list, written by whoever opens it.
using VarAreaName = DataNodeVariable<QString, CatalogueData::AreaName>;

/// A tile of one label group: its cover and its name, a "|" in which starts a second line.
class FitnessC01Item : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, _coverImage)
    UI_FIELD(TextState, _groupNameText)
    UI_FIELD(ButtonState, _btn)

public:
    /// Shows the group and hands its uuid to the handler on a click; nothing without a group.
    void SetGetCourseLabelGroupInfo(const std::optional<CourseLabelGroupInfo>& group,
                                    std::function<void(const QString&)> handler);

    std::optional<CourseLabelGroupInfo> _courseLabelGroupInfo;
    /// What a click raises. A tile taken again from the pool answers to its new page alone.
    std::function<void(const QString&)> OnClick;

protected:
    void Start() override;

private:
    bool m_listening = false;
};

/// The root of the Fitness tab: the backend's label groups as tiles, and the way to all courses and to the search.
class FitnessC01Form : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, _allCourseBtn)
    UI_FIELD(LoadState, _groupState)
    UI_FIELD(ButtonState, RetryGroups)
    /// The parent of the tiles.
    REFERENCE(QQuickItem, _scrollRect)

public:
    void CreateItem(const CourseLabelGroupListInfo& reply);
    /// The name of the group of that uuid; empty when there is none.
    QString GetAreaName(const QString& uuid) const;
    void OnAllCourseClick();
    void OnCourseClick(const QString& uuid);

    std::optional<CourseLabelGroupListInfo> _groupInfo;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnReveal() override;
    void InternalSetVisible(bool visible) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void OnButtonBackClickMessage(const ButtonMessage& message) override;

private:
    void RequestGroups();
    Routine SettleLater();

    RoutineHandle m_settle;
    int m_request = 0;
};
