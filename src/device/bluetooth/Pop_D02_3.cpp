/*
 * Runs the belt scan pop-up. Pop_D02_3 starts the scan and turns each reported belt into a model,
 * HeartPop wraps the models for its paged list and binds them to recycled rows, and
 * BluetoothItem_Smart draws a row and connects its belt on a tap. A tap writes Connecting into the
 * row and its model; the result comes back through the service's events to HeartPop, which finds
 * the models by address. Model and row point at each other while bound, so both ends of that link
 * must change together.
 */
#include "Pop_D02_3.h"

#include "HeartRateTableForm.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"

HeartPop::MyListItemModel::MyListItemModel(const QString& address, const QString& name)
    : state(GameEntry::BlueTooth && GameEntry::BlueTooth->ConnectedDevices().contains(address)
                ? BluetoothItem_Smart::Connected
                : BluetoothItem_Smart::Normal)
    , DevcesName(name)
    , DevcesAddr(address)
{
}

HeartPop::Model HeartPop::At(int index) const
{
    // Out of range gives null rather than an error: with 3 items, -1 and 3 both do, so callers
    // test the model.
    if (!Data() || index < 0 || index >= Data()->Count())
        return nullptr;
    return Data()->At(index).ModelData.value<Model>();
}

void HeartPop::AddItem(Model model)
{
    InsertItemsAt(ItemCount(), {std::move(model)});
}

void HeartPop::InsertItemsAt(int index, const std::vector<Model>& models)
{
    if (!Data())
        return;
    // Each entry holds a shared pointer, so At later returns this same model and a state written
    // to it stays in the list.
    std::vector<::MyListItemModel> items;
    for (const Model& model : models)
        items.push_back({QVariant::fromValue(model)});
    Data()->Insert(index, std::move(items));
}

void HeartPop::RemoveItemsFrom(int index, int count)
{
    if (Data())
        Data()->Remove(index, count);
}

void HeartPop::ResetItems(const std::vector<Model>& models)
{
    if (!Data())
        return;
    std::vector<::MyListItemModel> items;
    for (const Model& model : models)
        items.push_back({QVariant::fromValue(model)});
    Data()->Reset(std::move(items));
}

void HeartPop::UpdateViewsHolder(MyListItemViewsHolder* holder)
{
    const Model model = At(holder->itemIndex());
    auto* const row = holder->Root() ? GetComponent<BluetoothItem_Smart>(holder->Root()) : nullptr;
    if (model && row)
        row->SetInfo(BluetoothData(model->DevcesAddr, model->DevcesName),
                     BluetoothItem_Smart::BluetoothState(model->state), model);
}

void HeartPop::Start()
{
    PagedListBase::Start();
    BluetoothComponent* const belt = GameEntry::BlueTooth.get();
    if (!belt)
        return;
    // The list hears the results rather than its rows: a row may stand for another belt by the time one comes.
    belt->OnConnectSuccessfulEvent.Add(
        this, [this](const QString& address) { SetStateOf(address, BluetoothItem_Smart::Connected); });
    belt->OnConnectFailEvent.Add(this,
                                 [this](const QString& address) { SetStateOf(address, BluetoothItem_Smart::Normal); });
}

void HeartPop::SetStateOf(const QString& address, int state)
{
    // The loop does not stop at the first match, since an address may be listed more than once.
    for (int index = 0; index < ItemCount(); ++index) {
        const Model model = At(index);
        if (!model || model->DevcesAddr != address)
            continue;
        model->state = state;
        // A row is redrawn only while it still shows this model; one bound to another belt would
        // take the wrong state.
        if (model->row && model->row->model == model)
            model->row->SetState(BluetoothItem_Smart::BluetoothState(state));
    }
}

void BluetoothItem_Smart::SetInfo(const BluetoothData& data, BluetoothState newState, HeartPop::Model newModel)
{
    // The old model lets go of this row only if it still points here; another row may have taken
    // it over, and that link must survive.
    if (model && model->row == this)
        model->row = nullptr;
    Data = data;
    model = std::move(newModel);
    if (model)
        model->row = this;
    blueName.setText(data.name);
    // Comes after the new model is in place, because SetState also writes into the model: earlier,
    // it would overwrite the previous belt's state.
    SetState(newState);
}

void BluetoothItem_Smart::SetState(BluetoothState newState)
{
    state = newState;
    if (model)
        model->state = newState;
    connectedImg.setActive(newState == Connected);
    connectingImg.setActive(newState == Connecting);
}

void BluetoothItem_Smart::OnPointerClick()
{
    // Only a Normal row reacts, so a second tap while connecting does nothing.
    if (state != Normal || Data.addr.isEmpty())
        return;
    // Set before the call, so that a result arriving during Connect is not overwritten by
    // Connecting.
    SetState(Connecting);
    if (BluetoothComponent* const belt = GameEntry::BlueTooth.get())
        belt->Connect(Data.addr);
}

void Pop_D02_3::Start()
{
    Title.setActive(false);
    noRadio.setActive(false);
    BluetoothComponent* const belt = GameEntry::BlueTooth.get();
    if (!belt) {
        Log::Warning("The belt pop-up needs the belt service in its scene");
        return;
    }
    // Lets OnDestroy stop the scan only if this pop-up started one.
    m_started = true;
    belt->StartScan();
    belt->OnFoundDeviceEvent.Add(this,
                                 [this](const QString& address, const QString& name) { OnFoundDevice(address, name); });
}

void Pop_D02_3::Update()
{
    // Polled each frame, so a change in the hint or in InitError shows while the pop-up is open.
    if (BluetoothComponent* const belt = GameEntry::BlueTooth.get()) {
        Loading.setText(GameEntry::GetLocalText(HeartRateTableForm::ScanningHintKey(*belt)));
        noRadio.setActive(!belt->InitError().isEmpty());
    }
}

void Pop_D02_3::OnFoundDevice(const QString& address, const QString& name)
{
    Loading.setActive(false);
    Title.setActive(true);
    if (heartPop)
        heartPop->AddItem(std::make_shared<HeartPop::MyListItemModel>(address, name));
}

void Pop_D02_3::OnDestroy()
{
    BluetoothComponent* const belt = GameEntry::BlueTooth.get();
    if (!belt || !m_started)
        return;
    belt->StopScan();
}
