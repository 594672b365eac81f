/*
 * Plays a Bluetooth radio and the belts near it, with routines that call the caller's callbacks.
 * Initialize must succeed before a scan or a connection can. Connect then opens an entry in
 * m_links and reports the characteristics, and Subscribe starts Notify, which sends measurements
 * until the subscription or the link ends. Belts and links can change during any wait, so routines
 * carry an address and look both up again when they wake.
 */
#include "SimulatedBluetoothCentral.h"

#include "platform/engine/Log.h"

namespace {
const QString HeartRateService = QStringLiteral("0000180d-0000-1000-8000-00805f9b34fb");
const QString HeartRateMeasurement = QStringLiteral("00002a37-0000-1000-8000-00805f9b34fb");
const QString BatteryService = QStringLiteral("0000180f-0000-1000-8000-00805f9b34fb");
const QString BatteryLevel = QStringLiteral("00002a19-0000-1000-8000-00805f9b34fb");

/// A Heart Rate Measurement as a belt sends it: 8 bits while the rate fits, else 16, with the sensor in contact.
QByteArray Measurement(int bpm)
{
    QByteArray value;
    // 72 becomes the bytes 06 48, and 300 becomes 07 2c 01, low byte first.
    if (bpm <= 255)
        value.append(char(0x06)).append(char(bpm));
    else
        value.append(char(0x07)).append(char(bpm & 0xff)).append(char(bpm >> 8));
    return value;
}
} // namespace

SimulatedBluetoothCentral::SimulatedBluetoothCentral()
    : belts{{.address = BeltAddress, .name = BeltName}}
{
}

SimulatedBluetoothCentral::Belt* SimulatedBluetoothCentral::Find(const QString& address)
{
    // The pointer leads into the vector, so it holds only until belts is changed.
    const auto found = std::ranges::find(belts, address, &Belt::address);
    return found == belts.end() ? nullptr : &*found;
}

Routine SimulatedBluetoothCentral::Answer(std::function<void()> answer, float seconds)
{
    if (seconds > 0)
        co_await Seconds(seconds);
    else
        co_await NextFrame();
    Guard(answer);
}

// Puts an answer off to the next frame at the soonest, so that the call that asked for it returns
// before its callback runs.
void SimulatedBluetoothCentral::Later(std::function<void()> answer, float seconds)
{
    StartRoutine(&m_alive, Answer(std::move(answer), seconds));
}

void SimulatedBluetoothCentral::SetRate(int bpm)
{
    Belt& belt = belts.front();
    // Notify reads the rate anew each round, so a running subscription sends the new one with its
    // next measurement.
    belt.bpm = bpm;
    if (belt.present)
        return;
    belt.present = true;
    // Scan announced only the belts present at its start, so one that returns during a scan must
    // announce itself.
    if (m_found)
        StartRoutine(&m_alive, Advertise(belt.address));
}

void SimulatedBluetoothCentral::TakeAway()
{
    Belt& belt = belts.front();
    belt.present = false;
    Lose(belt);
}

void SimulatedBluetoothCentral::Lose(Belt& belt)
{
    // Read before the flags are cleared, because it decides which callback is due: disconnected
    // for a link that was up, failed for one still being set up.
    const bool wasConnected = belt.connected;
    belt.connected = belt.subscribed = false;
    const auto link = m_links.find(belt.address);
    if (link == m_links.end())
        return;
    // Copied out, because the erase destroys the link that holds them.
    const Disconnected disconnected = link->second.disconnected;
    const PeerFailed failed = link->second.failed;
    m_links.erase(link);
    if (wasConnected && disconnected)
        Later([disconnected, address = belt.address] { disconnected(address); });
    // A link still being set up has failed.
    else if (!wasConnected && failed)
        Later([failed, address = belt.address] { failed(address, QStringLiteral("The belt went away")); });
}

void SimulatedBluetoothCentral::Initialize(Done initialized, Failed failed)
{
    ++initializations;
    // Kept for Scan, which is given no failure callback of its own.
    m_failed = std::move(failed);
    // A missing adapter is reported ahead of one that is switched off.
    const QString error = !hasAdapter ? NoAdapterError : !poweredOn ? NotEnabledError : QString();
    m_initialized = error.isEmpty();
    if (m_initialized)
        Later(std::move(initialized));
    else
        Later([failed = m_failed, error] { failed(error); });
}

void SimulatedBluetoothCentral::DeInitialize(Done done)
{
    StopScan();
    for (Belt& belt : belts)
        belt.connected = belt.subscribed = false;
    // Links end here without their disconnected callbacks. A connection still being set up finds
    // its link gone and stays silent.
    m_links.clear();
    m_initialized = false;
    if (done)
        Later(std::move(done));
}

void SimulatedBluetoothCentral::Scan(const QStringList& services, Found found)
{
    if (!m_initialized) {
        Later([failed = m_failed] {
            if (failed)
                failed("Bluetooth is not initialised");
        });
        return;
    }
    ++scansStarted;
    // Belts advertise only the Heart Rate service.
    const bool wanted = services.isEmpty() || std::ranges::any_of(services, [](const QString& service) {
                            return service.compare("180D", Qt::CaseInsensitive) == 0
                                || service.compare(HeartRateService, Qt::CaseInsensitive) == 0;
                        });
    // A scan for other services gets a callback that does nothing, not an empty one, so that
    // IsScanning is true and StopScan counts it.
    m_found = wanted ? std::move(found) : Found([](const QString&, const QString&) {});
    for (const Belt& belt : belts) {
        if (belt.present)
            StartRoutine(&m_alive, Advertise(belt.address));
    }
}

// The address is taken by value, since a reference could dangle once the routine has waited.
Routine SimulatedBluetoothCentral::Advertise(QString address)
{
    co_await Seconds(AnswerSeconds);
    const Belt* const belt = Find(address);
    // During the wait the belt may have been taken away or the scan stopped.
    if (belt && belt->present && m_found) {
        // A copy, because the callback may call StopScan, which clears m_found while it is still
        // running.
        const Found found = m_found;
        Guard([&] { found(belt->address, belt->name); });
    }
}

void SimulatedBluetoothCentral::StopScan()
{
    if (m_found)
        ++scansStopped;
    m_found = nullptr;
}

void SimulatedBluetoothCentral::Connect(const QString& address, Characteristic characteristic,
                                        Disconnected disconnected, PeerFailed failed)
{
    connections << address;
    // Entered before the answer is due, so that Lose can find a link still being set up and report
    // its failure. An earlier link to the same address is replaced.
    m_links[address] = {std::move(characteristic), std::move(disconnected), std::move(failed), {}};
    const auto answer = [this, address] {
        const auto link = m_links.find(address);
        // Disconnect, TakeAway or DeInitialize may have dropped the link in the meantime; then
        // nothing is reported.
        if (link == m_links.end())
            return;
        Belt* const belt = Find(address);
        if (!m_initialized || !belt || !belt->present) {
            const PeerFailed failedLink = link->second.failed;
            // Erased before the callback runs, so that a new Connect made from within it is kept.
            m_links.erase(link);
            if (failedLink)
                failedLink(address, "The device did not answer");
            return;
        }
        belt->connected = true;
        // A copy, because the callback may disconnect and so erase the link between the two
        // reports.
        const Characteristic report = link->second.characteristic;
        report(address, BatteryService, BatteryLevel);
        if (belt->offersHeartRate)
            report(address, HeartRateService, HeartRateMeasurement);
    };
    Later(answer, AnswerSeconds);
}

void SimulatedBluetoothCentral::Disconnect(const QString& address, Disconnected disconnected)
{
    disconnections << address;
    Belt* const belt = Find(address);
    // A link that is not up yet is dropped without any callback.
    if (!belt || !belt->connected) {
        m_links.erase(address);
        return;
    }
    belt->connected = belt->subscribed = false;
    m_links.erase(address);
    // The callback given to this call is the one that runs, not the one stored by Connect.
    if (disconnected)
        Later([disconnected, address] { disconnected(address); });
}

void SimulatedBluetoothCentral::Subscribe(const QString& address, const QString&, const QString& characteristic,
                                          Received received)
{
    Belt* const belt = Find(address);
    const auto link = m_links.find(address);
    // The characteristic is matched in its short form only, and the service is not looked at. A
    // refusal is logged and the callback is never called.
    if (!belt || !belt->connected || link == m_links.end() || !belt->offersHeartRate
        || characteristic.compare("2A37", Qt::CaseInsensitive) != 0) {
        Log::Warning("The simulated radio has no such characteristic to subscribe to");
        return;
    }
    // Replaced even during a subscription: the running Notify picks up the new callback in its
    // next round, with no second routine.
    link->second.received = std::move(received);
    if (!belt->subscribed) {
        belt->subscribed = true;
        // After an Unsubscribe and a new Subscribe within one second, the old routine is still
        // waiting. It wakes as session 1, finds 2 in m_sessions and ends; without the number both
        // would send.
        StartRoutine(&m_alive, Notify(address, ++m_sessions[address]));
    }
}

Routine SimulatedBluetoothCentral::Notify(QString address, int session)
{
    for (;;) {
        const Belt* const belt = Find(address);
        const auto link = m_links.find(address);
        if (!belt || !belt->subscribed || link == m_links.end() || m_sessions[address] != session)
            co_return;
        // A copy, because the callback may disconnect and destroy the link it came from.
        const Received received = link->second.received;
        const QByteArray value = Measurement(belt->bpm);
        Guard([&] { received(address, HeartRateMeasurement, value); });
        co_await Seconds(1);
    }
}

void SimulatedBluetoothCentral::Unsubscribe(const QString& address, const QString&, const QString&)
{
    // Notify sees this when it next wakes, up to a second later. The link stays open, so Subscribe
    // can follow without a new Connect.
    if (Belt* const belt = Find(address))
        belt->subscribed = false;
}
