#pragma once

#include "backend/records/ProfileRecords.h"
#include "backend/records/SystemRecords.h"
#include "shell/forms/UIViewForm.h"

/// The phone-number page: the user types a number and agrees to the terms, then asks for a code; or enters as a guest.
/// It is the login scene's root page, so back never leaves it.
class A04_Login : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(DropdownState, phoneArea)
    UI_FIELD(InputState, phoneNumber)
    UI_FIELD(TextState, phoneNumberText)
    UI_FIELD(ToggleState, toggle)
    UI_FIELD(ObjectState, tip)
    UI_FIELD(ButtonState, triggerTipBtn)
    UI_FIELD(ButtonState, nextPage)
    UI_FIELD(ButtonState, userAgreement)
    UI_FIELD(ButtonState, privacyAgreement)
    UI_FIELD(ButtonState, languageButton)
    UI_FIELD(ButtonState, jumpLogin)
    /// The area drop-down's picture, which takes the touches that open it. It takes none, so the drop-down shows
    /// the area but does not open, unless the developers' switch unlocks it.
    UI_FIELD(ControlState, phoneAreaImage)

public:
    static inline const QString GuestArea = "000";

    /// Handed to the code page, which completes it. It is made once and reused when the user comes back.
    UserLoginData userData;
    FaqInfoList faqInfoList;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnStartShowUI() override;
    void InternalSetVisible(bool visible) override;
    void OnButtonBackClickMessage(const ButtonMessage&) override {}

private:
    void GoToCode();
    Routine OpenBackLater();

    QString m_area;
    RoutineHandle m_openBack;
};
