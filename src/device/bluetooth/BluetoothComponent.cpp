/*
 * Runs the radio's work in coroutines that wait out short delays, and takes the central's answers
 * through callbacks. A connection goes from Connect through ConnectToPeripheral to
 * OnConnectCharacteristic, which subscribes; readings then arrive in OnReceive and age in Update.
 * Scan and stop requests share one counter, by which a routine that wakes late sees that it has
 * been overtaken. A failed initialisation ends the waiting routines, and only a wanted scan is
 * retried without a new request, when the radio was merely switched off.
 */
#include "BluetoothComponent.h"

#include "backend/KorvatoWebAPI.h"
#include "platform/devices/BluetoothCentral.h"
#include "platform/engine/FrameLoop.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

namespace {

// All four are in seconds. StaleAfter limits the age that Update adds up; the others are waits
// before a call to the central.
constexpr float StaleAfter = 5;
constexpr float RadioDelay = 2;
constexpr float StopDelay = 0.1f;
constexpr float SubscribeDelay = 1;

BluetoothCentral& Central()
{
    return Devices::Get<BluetoothCentral>();
}

} // namespace

BluetoothComponent::BluetoothComponent(QObject* parent)
    : FrameworkComponent(parent)
{
}

void BluetoothComponent::StartScan()
{
    m_scanWanted = true;
    // Two quick calls leave only the second valid: from 4 they carry 5 and 6, and after its delay
    // the first finds 6 in m_scanRequest and gives up.
    StartCoroutine(Scan(RadioDelay, ++m_scanRequest));
}

void BluetoothComponent::StopScan()
{
    m_scanWanted = false;
    // Overtakes a Scan that is still waiting, which StopScanning leaves alone because it returns
    // at once when no scan runs.
    ++m_scanRequest;
    StartCoroutine(StopScanning());
}

void BluetoothComponent::Connect(const QString& address)
{
    StartCoroutine(ConnectToPeripheral(address, RadioDelay));
}

void BluetoothComponent::DisconnectPeripheral(const QString& address)
{
    StartCoroutine(Disconnecting(address));
}

QString BluetoothComponent::FullUUID(const QString& uuid)
{
    // 180D becomes 0000180D-0000-1000-8000-00805F9B34FB.
    return "0000" + uuid + "-0000-1000-8000-00805F9B34FB";
}

bool BluetoothComponent::IsEqual(const QString& uuid1, const QString& uuid2)
{
    // Only four-character forms are widened; anything else is compared as it stands, apart from
    // case.
    const auto widened = [](const QString& uuid) { return (uuid.size() == 4 ? FullUUID(uuid) : uuid).toUpper(); };
    return widened(uuid1) == widened(uuid2);
}

int BluetoothComponent::GetHeart(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return -1;
    // char may be signed: without quint8, a rate of 200 could read as -56.
    const auto byte = [&](int index) { return int(quint8(bytes[index])); };
    // Bit 0 of the flags: the rate takes 16 bits, low byte first. The other flags announce fields that follow it.
    if ((byte(0) & 1) == 0)
        return byte(1);
    // The bytes 01 2C 01 give 0x2C | 0x01 << 8, which is 44 + 256 = 300; the shift binds tighter
    // than the or.
    return bytes.size() < 3 ? -1 : byte(1) | byte(2) << 8;
}

void BluetoothComponent::SetState(bool isInit, bool isScaning)
{
    if (m_isInit == isInit && m_isScaning == isScaning)
        return;
    m_isInit = isInit;
    m_isScaning = isScaning;
    emit stateChanged();
}

Routine BluetoothComponent::InitBluetooth(float delay)
{
    if (m_isInit)
        co_return;
    co_await Seconds(delay);
    // The routine ends without waiting for the answer. OnInitializeSuccessful sets m_isInit, which
    // is what Ready waits for.
    Central().Initialize(WhileAlive([this] { OnInitializeSuccessful(); }),
                         WhileAlive([this](const QString& error) { OnInitializeFail(error); }));
}

Routine BluetoothComponent::Ready()
{
    if (m_isInit)
        co_return;
    co_await InitBluetooth(RadioDelay);
    // No time limit: a failure ends this routine with all others.
    const auto ready = [this] { return m_isInit; };
    co_await Until(ready);
}

Routine BluetoothComponent::Scan(float delay, int request)
{
    co_await Ready();
    // A stop under way lands first, so that the scan after it starts afresh.
    const auto stopped = [this] { return !m_stopping; };
    co_await Until(stopped);
    // Tested on both sides of the delay, since a newer request or another routine's scan can come
    // in during either wait.
    if (m_isScaning || request != m_scanRequest)
        co_return;
    co_await Seconds(delay);
    if (m_isScaning || request != m_scanRequest)
        co_return;
    // The list is emptied here and not when a scan stops, because OnConnectCharacteristic still
    // looks up the belt's name in it afterwards.
    m_scanDevices.clear();
    Central().Scan(ScanServiceUUIDs,
                   WhileAlive([this](const QString& address, const QString& name) { OnFoundDevice(address, name); }));
    SetState(m_isInit, true);
}

Routine BluetoothComponent::StopScanning()
{
    // A scan that is still being started sees that it has been overtaken.
    if (!m_isScaning)
        co_return;
    // Holds a new Scan back. The flag drops before the central is called, but no co_await lies
    // between, so a waiting Scan resumes only after the stop is complete.
    m_stopping = true;
    co_await Seconds(StopDelay);
    m_stopping = false;
    // Another stop or DeInitialize may have ended the scan during the wait.
    if (!m_isScaning)
        co_return;
    Central().StopScan();
    SetState(m_isInit, false);
}

// The address is taken by value because the routine outlives the call: a reference could dangle
// after the first co_await.
Routine BluetoothComponent::ConnectToPeripheral(QString address, float delay)
{
    if (m_connectedDevices.contains(address))
        co_return;
    // Lets OnInitializeFail report this address if the radio does not start, since this routine is
    // then ended before it can call Connect.
    m_pendingConnects.append(address);
    co_await Ready();
    co_await Seconds(delay);
    m_pendingConnects.removeOne(address);
    Central().Connect(address,
                      WhileAlive([this](const QString& peer, const QString& service, const QString& characteristic) {
                          OnConnectCharacteristic(peer, service, characteristic);
                      }),
                      WhileAlive([this](const QString& peer) { OnDisconnected(peer); }),
                      WhileAlive([this](const QString& peer, const QString& error) { OnConnectFail(peer, error); }));
}

Routine BluetoothComponent::Disconnecting(QString address)
{
    m_connectedDevices.removeOne(address);
    co_await Seconds(RadioDelay);
    Central().Disconnect(address, WhileAlive([this](const QString& peer) { OnDisconnected(peer); }));
}

Routine BluetoothComponent::SubscribeCharacteristic(QString address, QString service, QString characteristic,
                                                    float delay)
{
    co_await Seconds(delay);
    Central().Subscribe(address, service, characteristic,
                        WhileAlive([this](const QString& peer, const QString& from, const QByteArray& bytes) {
                            OnReceive(peer, from, bytes);
                        }));
}

Routine BluetoothComponent::DeInitialize(float delay)
{
    if (!m_isInit)
        co_return;
    co_await Seconds(delay);
    Central().DeInitialize(WhileAlive([this] { OnDeInitialize(); }));
    m_connectedDevices.clear();
    // With m_isInit false, the next Ready initialises again instead of passing straight through.
    SetState(false, false);
}

Routine BluetoothComponent::UnsubscribeCharacteristic(QString address, QString service, QString characteristic,
                                                      float delay)
{
    co_await Seconds(delay);
    Central().Unsubscribe(address, service, characteristic);
}

void BluetoothComponent::OnInitializeSuccessful()
{
    m_initError.clear();
    m_isInit = true;
    emit stateChanged();
}

void BluetoothComponent::OnInitializeFail(const QString& error)
{
    if (GameEntry::UIStack)
        GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Please turn on bluetooth"));
    // Nothing of the radio runs after a failure, a scan included: the next request starts one again.
    m_initError = error;
    // Set directly, because SetState stays silent when both flags were already false, and
    // InitError has changed and notifies through the same signal.
    m_isInit = m_isScaning = m_stopping = false;
    emit stateChanged();
    // Comes before the events and the retry below, so that routines started by either survive. The
    // pending list is also swapped out before it is walked, so a handler may call Connect again.
    StopAllCoroutines();
    // The connections that were waiting for the radio have failed with it.
    for (const QString& address : std::exchange(m_pendingConnects, {}))
        OnConnectFailEvent.Raise(address);
    // The retry reuses the current request number, so a later start or stop still overtakes it.
    if (error.contains(BluetoothCentral::NotEnabledError)) {
        Central().PowerOn();
        // Unless scanning is no longer wanted: then the last request was a stop, which wins.
        if (m_scanWanted)
            StartCoroutine(Scan(RadioDelay, m_scanRequest));
    }
}

void BluetoothComponent::OnFoundDevice(const QString& address, const QString& name)
{
    m_scanDevices.append(BluetoothData(address, name));
    // Unnamed devices stay in the list but are not announced.
    if (!name.contains("No Name"))
        OnFoundDeviceEvent.Raise(address, name);
}

void BluetoothComponent::OnConnectCharacteristic(const QString& address, const QString& serviceUUID,
                                                 const QString& characteristicUUID)
{
    // The service may also be reported by name, which IsEqual would not match.
    const bool heartRateService = IsEqual(serviceUUID, ServiceUUID) || serviceUUID == "Heart Rate";
    if (!heartRateService || !IsEqual(characteristicUUID, Characteristic))
        return;
    // Keeps each address in the list once, so that a single removeOne forgets it. It is added
    // before the event, so handlers already find it in ConnectedDevices.
    if (!m_connectedDevices.contains(address))
        m_connectedDevices.append(address);
    OnConnectSuccessfulEvent.Raise(address);
    StartCoroutine(SubscribeCharacteristic(address, ServiceUUID, Characteristic, SubscribeDelay));
    // A belt that the last scan did not report has no name here, and its use is not sent.
    const auto device = std::ranges::find(m_scanDevices, address, &BluetoothData::addr);
    if (device != m_scanDevices.end())
        KorvatoWebAPI::InsertHeartDeviceUse(device->addr, device->name);
}

void BluetoothComponent::OnConnectFail(const QString& address, const QString& error)
{
    Log::Warning(QString("The belt %1 could not be connected: %2").arg(address, error));
    // A link lost after its rate was found is a disconnection too: the belt can be connected again.
    m_connectedDevices.removeOne(address);
    OnConnectFailEvent.Raise(address);
}

void BluetoothComponent::Shutdown()
{
    // Routines end first, so that none starts a scan or a connection after the calls below.
    StopAllCoroutines();
    if (m_isScaning)
        Central().StopScan();
    for (const QString& address : std::exchange(m_connectedDevices, {}))
        Central().Disconnect(address, [](const QString&) {});
    m_pendingConnects.clear();
}

void BluetoothComponent::OnDisconnected(const QString& address)
{
    // Does nothing if Disconnecting has already removed the address.
    m_connectedDevices.removeOne(address);
}

void BluetoothComponent::OnReceive(const QString&, const QString&, const QByteArray& bytes)
{
    // With two belts, the last notification wins.
    m_heartRate = GetHeart(bytes);
    // Restarts on every notification, including one that decodes to -1.
    _lastReceiveHeartRateTime = 0;
    OnReceiveEvent.Raise(m_heartRate);
}

void BluetoothComponent::Update()
{
    // The age stops growing once past the limit. In steps of 0.5 s, 5.0 still counts as fresh; 5.5
    // makes the next call set 0, which holds until OnReceive resets the age.
    if (_lastReceiveHeartRateTime > StaleAfter)
        m_heartRate = 0;
    else
        _lastReceiveHeartRateTime += Time::Delta();
}
