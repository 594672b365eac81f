#pragma once

#include "platform/engine/Assets.h"
#include "platform/framework/Procedure.h"
#include "shell/forms/UIViewForm.h"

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

protected:
    void OnInit(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void OnButtonBackClickMessage(const ButtonMessage&) override {}

private:
    void ShowDialog();
    void Turn();
    Routine HideLoadingLater();

    int m_clicks = 0;
};
