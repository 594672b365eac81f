#pragma once

#include "shell/forms/UIViewForm.h"

/// The mode choice: a button for each way of training that the current video offers, each opening that mode's form.
/// The course and the video come from the two course data nodes.
class D01_Form : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, SmartMode)
    UI_FIELD(ObjectState, NomrialBtn)
    UI_FIELD(ObjectState, ARBtn)
    UI_FIELD(TextState, CourseName)
    UI_FIELD(TextState, VideoName)

public:
    struct Mode {
        QString button;
        QString playStyle;
        QString formAsset;
        QString trainModel; ///< As the analytics name it.
    };
    static const std::vector<Mode>& Modes();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void ShowModes();
};
