#pragma once

#include "shell/forms/UIViewForm.h"

/// The settings that training offers over itself: the concise display, and the maximum or the personal screen size.
/// Both are stored at once, and the training page under it follows at once.
class D02_2_Form : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, conciseToggle)
    UI_FIELD(ToggleState, _bigSizeToggle)
    UI_FIELD(ToggleState, _smallSizeToggle)
    UI_FIELD(ButtonState, backBtn)

public:
    static constexpr auto PersonalScreenSizeSettingKey = "IsDefaultPersonalScreenSize";

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void BackEvent();
};
