/*
 * Lists belts as a scan reports them and opens the connection page for the row that is clicked.
 * Showing the form empties the list, listens for found devices and starts a scan; hiding it stops
 * listening and scanning but leaves the rows. Each row keeps its BluetoothData, which becomes the
 * request of the next page. OnUpdate keeps the hint and noRadio in step with the rows and the
 * service's last error.
 */
#include "HeartRateTableForm.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "device/web/H5UIView.h"
#include "platform/devices/BluetoothCentral.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

void BluetoothItem::SetInfo(const BluetoothData& data, bool isConnected)
{
    Data = data;
    blueName.setText(data.name);
    // Shows the connection as it was when the row was made; the next showing of the form builds
    // new rows.
    connectImg.setActive(isConnected);
}

QString HeartRateTableForm::ScanningHintKey(const BluetoothComponent& belt)
{
    // The error names are looked for inside a longer text, hence contains. The two specific cases
    // come before the general one, which would otherwise catch them.
    const QString error = belt.InitError();
    if (error.contains(BluetoothCentral::NoAdapterError))
        return TEXT_KEY("This device has no Bluetooth adapter, so no belt can be found");
    if (error.contains(BluetoothCentral::NotEnabledError))
        return TEXT_KEY("Bluetooth is off. Turn it on to find your belt");
    if (!error.isEmpty())
        return TEXT_KEY("Bluetooth is not available just now");
    return TEXT_KEY("Looking for heart-rate belts. Put yours on and keep it near");
}

void HeartRateTableForm::setItemPrefab(QQmlComponent* prefab)
{
    // Signals only a real change, so that bindings are not evaluated again for nothing.
    if (ItemPrefab != prefab) {
        ItemPrefab = prefab;
        emit itemPrefabChanged();
    }
}

void HeartRateTableForm::setScrollView(QQuickItem* content)
{
    if (ScrollView != content) {
        ScrollView = content;
        emit scrollViewChanged();
    }
}

int HeartRateTableForm::RowCount() const
{
    // A QPointer turns null when its row is deleted elsewhere. Three entries with one such row
    // count as 2, and the hint returns when none is left.
    return int(std::ranges::count_if(m_rows, [](const QPointer<QQuickItem>& row) { return !row.isNull(); }));
}

void HeartRateTableForm::ClearRows()
{
    for (const QPointer<QQuickItem>& row : m_rows) {
        if (row)
            Destroy(row);
    }
    m_rows.clear();
}

void HeartRateTableForm::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    BluetoothComponent* const belt = GameEntry::BlueTooth.get();
    if (!belt)
        return;
    if (visible) {
        // Reports of the new scan add rows without looking for an existing one, so rows left from
        // the last showing would appear twice.
        ClearRows();
        noRadio.setActive(false);
        // Added before the scan starts, and under this form, so that Remove(this) finds it when
        // the form is hidden.
        belt->OnFoundDeviceEvent.Add(
            this, [this](const QString& address, const QString& name) { OnFoundDevice(address, name); });
        belt->StartScan();
    } else {
        // The list fills only while it shows; the form itself lives on.
        belt->OnFoundDeviceEvent.Remove(this);
        belt->StopScan();
    }
}

void HeartRateTableForm::OnFoundDevice(const QString& address, const QString& name)
{
    if (!ItemPrefab || !ScrollView) {
        Log::Warning("The belt list has no row template or no place for its rows");
        return;
    }
    QQuickItem* const row = Assets::Instantiate(ItemPrefab, ScrollView);
    if (!row)
        return;
    // Recorded before the BluetoothItem is looked up, so that ClearRows also removes a row without
    // one.
    m_rows.emplace_back(row);
    row->setVisible(true);
    if (auto* const item = GetComponent<BluetoothItem>(row))
        item->SetInfo(BluetoothData(address, name), GameEntry::BlueTooth->ConnectedDevices().contains(address));
}

void HeartRateTableForm::OnUpdate(float elapsed, float realElapsed)
{
    UIViewForm::OnUpdate(elapsed, realElapsed);
    // Rows hide the hint even when the radio has failed; noRadio below depends on the error alone.
    sacningText.setActive(RowCount() == 0);
    if (BluetoothComponent* const belt = GameEntry::BlueTooth.get()) {
        sacningText.setText(GameEntry::GetLocalText(ScanningHintKey(*belt)));
        noRadio.setActive(!belt->InitError().isEmpty());
    }
}

void HeartRateTableForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    using namespace UIFormAssetNames;
    // The rows share one button name, so the belt is found through the button itself. Without a
    // button or a BluetoothItem on it, nothing opens.
    if (message.ButtonName == "BluetoothDevice") {
        BluetoothItem* const row = message.Button ? GetComponent<BluetoothItem>(message.Button) : nullptr;
        if (row)
            PushAndOpen(UIView_E02_5_1_HeartRateBelt, row->Data);
    } else if (message.ButtonName == "BluetoothHelp") {
        PushAndOpen(GetAssetBundleName(H5),
                    H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, GameEntry::GetLocalText("Heart rate belt help"),
                                         GameEntry::UserData->GetH5_HeartRateBeltHelp(), true));
    }
}
