/*
 * Follows one belt from the opening request to a connection and shows the outcome. OnOpen listens
 * to the belt service, then either finds the belt connected or asks for a connection; the
 * service's events lead to SetState, while OnUpdate copies the current rate. Handlers are
 * registered under this form, so those added in OnOpen have to be removed in OnClose.
 */
#include "HeartRateForm.h"

#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"

void HeartRateForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The pointer form of any_cast gives null instead of throwing when the request holds something
    // else or nothing.
    const auto* const data = std::any_cast<BluetoothData>(&request);
    Data = data ? std::optional(*data) : std::nullopt;
    beltName.setText(Data ? Data->name : QString());
    // Without a belt the page only shows the rate.
    title.setText({});
    connectSul.setActive(false);
    connectFail.setActive(false);
    connecting.setActive(false);
    if (!Data)
        return;
    BluetoothComponent* const belt = GameEntry::BlueTooth.get();
    if (!belt) {
        Log::Warning("The belt page needs the belt service in its scene");
        return;
    }
    // Added before Connect, so that no outcome is missed. The events report any belt, hence the
    // comparison of addresses.
    belt->OnConnectSuccessfulEvent.Add(this, [this](const QString& address) {
        if (Data && address == Data->addr)
            SetState(ConnectState::Success);
    });
    belt->OnConnectFailEvent.Add(this, [this](const QString& address) {
        if (Data && address == Data->addr)
            SetState(ConnectState::Fail);
    });
    if (belt->ConnectedDevices().contains(Data->addr)) {
        SetState(ConnectState::Success);
        return;
    }
    // One belt at a time: the others go first.
    const QStringList connected = belt->ConnectedDevices();
    // Walks a copy, since DisconnectPeripheral takes addresses out of the service's own list.
    for (const QString& address : connected)
        belt->DisconnectPeripheral(address);
    belt->Connect(Data->addr);
    // Connect waits for its delay before it asks the radio, so this cannot overwrite an outcome.
    SetState(ConnectState::Connecting);
}

void HeartRateForm::SetState(ConnectState state)
{
    // The map is built once and holds keys; the translation is looked up at each call. A new
    // ConnectState needs an entry, because at() throws without one.
    static const std::map<ConnectState, QString> titles{{ConnectState::Success, TEXT_KEY("Connection succeeded")},
                                                        {ConnectState::Fail, TEXT_KEY("Connection failed")},
                                                        {ConnectState::Connecting, TEXT_KEY("Connecting")}};
    title.setText(GameEntry::GetLocalText(titles.at(state)));
    connectSul.setActive(state == ConnectState::Success);
    connectFail.setActive(state == ConnectState::Fail);
    connecting.setActive(state == ConnectState::Connecting);
}

void HeartRateForm::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    // The form is recycled rather than destroyed: its handlers go with this opening.
    if (BluetoothComponent* const belt = GameEntry::BlueTooth.get()) {
        belt->OnConnectSuccessfulEvent.Remove(this);
        belt->OnConnectFailEvent.Remove(this);
    }
}

void HeartRateForm::OnUpdate(float elapsed, float realElapsed)
{
    UIViewForm::OnUpdate(elapsed, realElapsed);
    if (BluetoothComponent* const belt = GameEntry::BlueTooth.get())
        rate.setText(QString::number(belt->GetHeartRate()));
}
