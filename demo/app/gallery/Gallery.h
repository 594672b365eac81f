#pragma once

#include "platform/engine/Assets.h"
#include "platform/framework/Procedure.h"
#include "shell/forms/UIViewForm.h"
#include "ui/inputs/WheelPickers.h"

/// The gallery's scene, pages and pop-ups. A button named "Open" + the name of one of its forms opens that form.
std::vector<Asset> GalleryLayouts();

class GalleryProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
};

/// Shows every control in every state. It is for developers, so its texts are not translated.
class GalleryForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, Cover)
    UI_FIELD(ButtonState, Counter)
    UI_FIELD(TextState, Clicks)
    UI_FIELD(InputState, Digits)
    UI_FIELD(InputState, Nickname)
    UI_FIELD(ToggleState, Reminders)
    UI_FIELD(DropdownState, Quality)
    UI_FIELD(DropdownState, Unavailable)
    UI_FIELD(TextState, Echo)
    UI_FIELD(TextState, PickedDate)
    UI_FIELD(TextState, PickedArea)
    Q_PROPERTY(KorvatoDateTimePicker* datePicker READ datePicker CONSTANT)
    Q_PROPERTY(KorvatoCityPicker* cityPicker READ cityPicker CONSTANT)
    Q_PROPERTY(SelectHeight* ruler READ ruler CONSTANT)

public:
    KorvatoDateTimePicker* datePicker() { return &m_date; }
    KorvatoCityPicker* cityPicker() { return &m_city; }
    SelectHeight* ruler() { return &m_ruler; }

protected:
    void OnInit(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void OnButtonBackClickMessage(const ButtonMessage&) override {}

private:
    void ShowDialog();
    void Turn();
    Routine HideLoadingLater();

    int m_clicks = 0;
    KorvatoDateTimePicker m_date{this};
    KorvatoCityPicker m_city{this};
    SelectHeight m_ruler{this};
};
