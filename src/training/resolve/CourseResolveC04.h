#pragma once

#include "backend/records/CourseRecords.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/Reference.h"
#include "shell/widgets/small/ToggleGroup.h"

class CourseResolveC04;

/// One teaching clip, a pooled row ("DecompositionTeaching"): its cover, title and length, and play and pause
/// buttons that act on the scene's player while the row is selected.
class CourseResolveItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, Toggle)
    UI_FIELD(ImageState, VideoCover)
    UI_FIELD(TextState, CourseName)
    UI_FIELD(TextState, VideoDuration)
    UI_FIELD(ButtonState, PlayBtn)
    UI_FIELD(ButtonState, PauseBtn)

public:
    /// Setting the toggle here raises nothing.
    void Init(const TKorvatoVideoResolveTeaching& clip, ToggleGroup* group, bool on);
    void ShowPlayBtn();
    void ShowPauseBtn();

    TKorvatoVideoResolveTeaching info;
    std::function<void(CourseResolveItem*)> OnSelect;

protected:
    void Start() override;

private:
    QMetaObject::Connection m_toggleListener;
};

/// The teaching clips of one course video: a list to choose from, the chosen clip in the scene's player, and a link to
/// the help on casting the screen.
class CourseResolveC04 : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    /// The list's content, which holds the rows.
    REFERENCE(QQuickItem, scroll)
    UI_FIELD(ImageState, CoveImage)
    UI_FIELD(ButtonState, PlayBtn)
    UI_FIELD(ButtonState, PauseBtn)
    UI_FIELD(TextState, Title)
    UI_FIELD(LoadState, ClipsState)

public:
    static inline const QString RowTemplate = "DecompositionTeaching";

    void SpawnItem(const QList<TKorvatoVideoResolveTeaching>& clips);
    std::vector<CourseResolveItem*> Rows() const;

    TKorvatoVideo info;
    ToggleGroup toggleGroup;

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void InternalSetVisible(bool visible) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void OnSelectItem(CourseResolveItem* row);
    void ShowPlayBtn();
    void ShowPauseBtn();
    /// Opens the selected clip again, standing at its start.
    void OpenSelectedClip();

    bool m_opening = false;
    std::vector<QMetaObject::Connection> m_buttonListeners;
};
