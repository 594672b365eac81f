#pragma once

#include "shell/forms/UIViewForm.h"

/// Scroll behaviours: a scroll view of its own, pull to refresh with more rows at the end, a pulse and a mirrored
/// label.
class GalleryScrollingForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(int, rowCount, setRowCount, 12)
    UI_FIELD(TextState, Refreshes)
    UI_FIELD(TextState, Clock)

protected:
    void OnOpen(const OpenRequest& request) override;

private:
    Routine LoadMoreLater();
    Routine Tick();

    int m_refreshes = 0;
    bool m_listening = false;
    int m_secondsLeft = 222;
};

/// Text fitted to labels, cut by display width, filtered as it is typed, and spaced out.
class GalleryTextForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, Sample)
    UI_FIELD(TextState, Places)
    UI_FIELD(TextState, Intercepted)
    UI_FIELD(TextState, Counted)
    UI_FIELD(InputState, Nickname)
    UI_FIELD(TextState, Description)
    UI_FIELD(TextState, Fitted)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void Measure();
    void FitLabels();
    Routine FitWhenLaidOut();

    int m_description = 0;
};

/// Round rectangles, drawn whole, in part, with a picture, with four radii, and at no size.
class GalleryShapesForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ValueState, Fill)
    UI_FIELD(ImageState, Cover)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
};

/// The small behaviours, each in its states.
class GallerySmallWidgetsForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, Reminders)
    UI_FIELD(ToggleState, Zones)
    UI_FIELD(ToggleState, Monthly)
    UI_FIELD(ToggleState, Quarterly)
    UI_FIELD(ToggleState, Yearly)
    UI_FIELD(TextState, ChosenPlan)
    UI_FIELD(TextState, Calibration)
    UI_FIELD(TextState, NextCourse)
    UI_FIELD(InputState, Message)
    UI_FIELD(TextState, Sent)
    UI_FIELD(TextState, Clicks)
    UI_FIELD(ToggleState, Favourite)
    UI_FIELD(ToggleState, ConciseMode)
    UI_FIELD(ImageState, CameraPicture)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void ShowPlan();

    int m_clicks = 0;
    bool m_listening = false;
};
