#pragma once

#include "BluetoothComponent.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"

/// The belt connection page, opened with the BluetoothData of a belt: connects it, in place of any other, and shows
/// the live heart rate. The connection stays when the page closes.
class HeartRateForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, title)
    UI_FIELD(TextState, rate)
    UI_FIELD(TextState, beltName)
    UI_FIELD(ObjectState, connectSul)
    UI_FIELD(ObjectState, connectFail)
    UI_FIELD(ObjectState, connecting)

public:
    enum class ConnectState { Success = 0, Fail = 1, Connecting = 2 };

    void SetState(ConnectState state);

    /// The belt of this opening; none when the page was opened without one.
    std::optional<BluetoothData> Data;

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;
};
