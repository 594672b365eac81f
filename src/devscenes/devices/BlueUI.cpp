#include "BlueUI.h"

#include "device/bluetooth/BluetoothComponent.h"
#include "device/bluetooth/HeartRateTableForm.h"
#include "device/bluetooth/Pop_D02_3.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"

void BlueUI::Connect(QQuickItem*) {}

void BlueUI::Start()
{
    BlueManager = GetComponent<BluetoothComponent>(item());
    if (!BlueManager) {
        Log::Warning("BlueUI needs the belt service on its own object");
        scanState.setText(GameEntry::GetLocalText("This view needs the belt service beside it"));
        pairBelt.setInteractable(false);
        return;
    }
    // Of the four events only the rate shows; a found belt reaches the list through the service's own list.
    BlueManager->OnConnectFailEvent.Add(this, [](const QString&) {});
    BlueManager->OnConnectSuccessfulEvent.Add(this, [](const QString&) {});
    BlueManager->OnFoundDeviceEvent.Add(this, [](const QString&, const QString&) {});
    BlueManager->OnReceiveEvent.Add(this, [this](int bpm) { hart.setText(QString::number(bpm)); });
    BlueManager->StartScan();
    pairBelt.OnClick(this, [] { UIPopup::ShowPopup(Pop_D02_3::PopupName); });
}

void BlueUI::Update()
{
    if (!BlueManager)
        return;
    scanState.setText(GameEntry::GetLocalText(HeartRateTableForm::ScanningHintKey(*BlueManager)));
    QStringList found;
    for (const BluetoothData& device : BlueManager->ScanDevices()) {
        const QString row = QString("%1 (%2)").arg(device.name, device.addr);
        if (!device.name.contains("No Name") && !found.contains(row))
            found << row;
    }
    setBelts(found);
}
