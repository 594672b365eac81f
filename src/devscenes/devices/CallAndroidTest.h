#pragma once

#include "device/host/CallAndroidSetting.h"
#include "platform/framework/forms/PageState.h"

/// The host bridge's test panel: each button makes one call of the host through CallAndroidSetting, and `text` shows
/// the answer, or why the call could not be made.
class CallAndroidTest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, btn)
    UI_FIELD(ButtonState, btn2)
    UI_FIELD(ButtonState, btn3)
    UI_FIELD(ButtonState, btn4)
    UI_FIELD(ButtonState, btn5)
    UI_FIELD(ButtonState, btn6)
    UI_FIELD(TextState, text)

protected:
    void Start() override;

private:
    void CallSetting(const QString& setting);
    void CallFunk(AndroidSystemFunk funk);
    /// Runs the call, and shows what stopped it.
    void Calling(const std::function<void(CallAndroidSetting&)>& call);
    void Show(const QString& answer) { text.setText(answer); }
};
