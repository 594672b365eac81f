#pragma once

#include "backend/records/SystemRecords.h"
#include "shell/forms/UIViewForm.h"

/// The first page of a new installation: the user reads the agreements, and agrees or leaves the app.
class PermissionAgree : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, mAgreeBtn)
    UI_FIELD(ButtonState, mNoagreeBtn)
    UI_FIELD(ButtonState, mSamllagreementBtn)
    UI_FIELD(ButtonState, mPrivacyBtn)
    UI_FIELD(TextState, mContentTxt)

public:
    FaqInfoList faqInfoList;

protected:
    void OnInit(const OpenRequest& request) override;
    void InternalSetVisible(bool visible) override;
    /// Back never closes this page: the window stack counts it towards quitting.
    void OnButtonBackClickMessage(const ButtonMessage&) override {}

private:
    void OpenAgreement(int index);
    Routine CloseBackLater();

    RoutineHandle m_closeBack;
};
