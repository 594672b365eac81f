/*
 * Finds Bluetooth Low Energy peripherals, connects to them and delivers the values they notify.
 * Initialize must succeed before Scan or Connect. After Connect, Qt's signals drive the work:
 * connected starts service discovery, ServicesFound asks for the details of the services, and
 * ServiceDetailed reports their characteristics, after which Subscribe can switch notifications
 * on. The private object is the parent of the agent, controllers and services and keeps the peers
 * by address. Forget ends a peer silently, while Lost also tells the caller.
 */
#include "BluetoothCentral.h"

#include "platform/engine/Log.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QLowEnergyController>
#include <QTimer>

namespace {

/// "180D" is the short form of a standard UUID; anything longer is read whole.
QBluetoothUuid ToUuid(const QString& text)
{
    bool isShort = false;
    // "180D" is read as hexadecimal and stands for 0000180d-0000-1000-8000-00805f9b34fb. Four
    // characters that are not hexadecimal are treated as a long form, which yields a null UUID.
    const ushort value = text.size() == 4 ? text.toUShort(&isShort, 16) : 0;
    return isShort ? QBluetoothUuid(quint16(value)) : QBluetoothUuid(text);
}

// Gives the long form in lower case even for a UUID that was asked for as "180D", so the two texts
// cannot be compared directly.
QString ToText(const QBluetoothUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces);
}

} // namespace

/// One peripheral that was asked for: its controller and, once found, its services.
struct Peer {
    QPointer<QLowEnergyController> controller;
    std::vector<QPointer<QLowEnergyService>> services;
    // Services whose details are still awaited; the peer becomes ready when this falls to zero.
    int detailsPending = 0;
    // Chooses in Lost between the failed and the disconnected handler.
    bool ready = false;
    BluetoothCentral::Characteristic characteristic;
    BluetoothCentral::Disconnected disconnected;
    BluetoothCentral::PeerFailed failed;
    // Keyed by characteristic alone: the same characteristic in two services shares one handler,
    // the one set last.
    std::map<QBluetoothUuid, BluetoothCentral::Received> received;
};

class LinuxBluetoothCentralPrivate : public QObject {
public:
    /// Answers from a later turn of the event loop, and only while the central exists.
    void Later(std::function<void()> answer)
    {
        QTimer::singleShot(0, this, [answer = std::move(answer)] { Guard(answer); });
    }

    // Makes a new Initialize necessary before the next Scan or Connect, but leaves existing peers
    // alone. The handler is copied, not moved, since later failures need it too.
    void Fail(const QString& error)
    {
        Log::Warning("Bluetooth: " + error);
        initialized = false;
        StopScan();
        if (failed)
            Later([failed = failed, error] { failed(error); });
    }

    void StopScan()
    {
        if (agent) {
            // Cut off first, so that nothing the agent emits while stopping is taken for a result
            // or an error. Deletion waits because this may run inside one of the agent's own
            // signals.
            agent->disconnect(this);
            agent->stop();
            agent->deleteLater();
        }
        agent = nullptr;
    }

    // Calls none of the peer's handlers; an unknown address is simply ignored.
    void Forget(const QString& address)
    {
        const auto found = peers.find(address);
        if (found == peers.end())
            return;
        for (const QPointer<QLowEnergyService>& service : found->second.services) {
            if (service)
                service->deleteLater();
        }
        if (QLowEnergyController* const controller = found->second.controller) {
            // Without this first step, closing the link could come back as Lost. The controller
            // may be the sender of the signal being handled, hence deleteLater.
            controller->disconnect(this);
            controller->disconnectFromDevice();
            controller->deleteLater();
        }
        // The loops that empty the map pass its own key, so address must not be used after this.
        peers.erase(found);
    }

    /// The connection is gone: a failure while it was being set up, else a disconnection.
    void Lost(const QString& address, const QString& error)
    {
        const auto found = peers.find(address);
        if (found == peers.end())
            return;
        // Taken out before Forget destroys the peer. If both an error and a disconnection are
        // signalled for one loss, the second finds no peer and reports nothing.
        const bool ready = found->second.ready;
        auto disconnected = found->second.disconnected;
        auto failedPeer = found->second.failed;
        Forget(address);
        if (ready && disconnected)
            Later([disconnected, address] { disconnected(address); });
        else if (!ready && failedPeer)
            Later([failedPeer, address, error] { failedPeer(address, error); });
    }

    void ServiceDetailed(const QString& address, QLowEnergyService* service)
    {
        const auto found = peers.find(address);
        if (found == peers.end())
            return;
        Peer& peer = found->second;
        const QString serviceText = ToText(service->serviceUuid());
        for (const QLowEnergyCharacteristic& characteristic : service->characteristics()) {
            if (peer.characteristic)
                Guard([&] { peer.characteristic(address, serviceText, ToText(characteristic.uuid())); });
        }
        if (--peer.detailsPending == 0)
            peer.ready = true;
    }

    void ServicesFound(const QString& address)
    {
        const auto found = peers.find(address);
        if (found == peers.end() || !found->second.controller)
            return;
        Peer& peer = found->second;
        const QList<QBluetoothUuid> uuids = peer.controller->services();
        if (uuids.isEmpty()) {
            peer.ready = true;
            return;
        }
        // Set in full before the first request, so that the count cannot reach zero while services
        // are still to be asked. With three services of which one gets no object, it falls to 2 in
        // this loop and to 0 after two calls of ServiceDetailed.
        peer.detailsPending = int(uuids.size());
        for (const QBluetoothUuid& uuid : uuids) {
            QLowEnergyService* const service = peer.controller->createServiceObject(uuid, this);
            if (!service) {
                --peer.detailsPending;
                continue;
            }
            peer.services.emplace_back(service);
            connect(service, &QLowEnergyService::stateChanged, this, [this, address, service](auto state) {
                if (state == QLowEnergyService::RemoteServiceDiscovered)
                    ServiceDetailed(address, service);
            });
            connect(service, &QLowEnergyService::characteristicChanged, this,
                    [this, address](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                        // Looked up for each value, as the peer may have been forgotten since the
                        // signal was connected.
                        const auto peer = peers.find(address);
                        if (peer == peers.end())
                            return;
                        const auto handler = peer->second.received.find(characteristic.uuid());
                        if (handler != peer->second.received.end())
                            Guard([&] { handler->second(address, ToText(characteristic.uuid()), value); });
                    });
            connect(service, &QLowEnergyService::errorOccurred, this, [address](auto error) {
                Log::Warning(QString("Bluetooth: service error %1 on %2").arg(int(error)).arg(address));
            });
            service->discoverDetails();
        }
        // When no service object could be made, ServiceDetailed will not run to set this.
        if (peer.detailsPending == 0)
            peer.ready = true;
    }

    QLowEnergyService* ServiceOf(const QString& address, const QBluetoothUuid& uuid) const
    {
        const auto found = peers.find(address);
        if (found == peers.end())
            return nullptr;
        for (const QPointer<QLowEnergyService>& service : found->second.services) {
            if (service && service->serviceUuid() == uuid)
                return service;
        }
        return nullptr;
    }

    void SetNotifications(const QString& address, const QString& serviceText, const QString& characteristicText,
                          bool on)
    {
        QLowEnergyService* const service = ServiceOf(address, ToUuid(serviceText));
        const QLowEnergyCharacteristic characteristic =
            service ? service->characteristic(ToUuid(characteristicText)) : QLowEnergyCharacteristic();
        // A missing peer, service or characteristic also ends in an invalid descriptor, so the
        // check below covers them all, and service is not null past it. Descriptors are known only
        // once the service's details are, so a subscription made earlier stops here too.
        const QLowEnergyDescriptor configuration =
            characteristic.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
        if (!configuration.isValid()) {
            Log::Warning(QString("Bluetooth: %1 offers no notifications of %2").arg(address, characteristicText));
            return;
        }
        service->writeDescriptor(configuration, on ? QLowEnergyCharacteristic::CCCDEnableNotification
                                                   : QLowEnergyCharacteristic::CCCDDisable);
    }

    bool initialized = false;
    QBluetoothAddress adapter;
    BluetoothCentral::Failed failed;
    QPointer<QBluetoothDeviceDiscoveryAgent> agent;
    std::map<QString, QBluetoothDeviceInfo> seen;
    std::map<QString, Peer> peers;
};

LinuxBluetoothCentral::LinuxBluetoothCentral()
    : d(std::make_unique<LinuxBluetoothCentralPrivate>())
{
}

LinuxBluetoothCentral::~LinuxBluetoothCentral()
{
    // The handlers given to Connect are not called for peers that end here.
    d->StopScan();
    while (!d->peers.empty())
        d->Forget(d->peers.begin()->first);
}

void LinuxBluetoothCentral::Initialize(Done initialized, Failed failed)
{
    // Stored before the checks, because Fail reports through it.
    d->failed = std::move(failed);
    const QList<QBluetoothHostInfo> adapters = QBluetoothLocalDevice::allDevices();
    if (adapters.isEmpty()) {
        d->Fail(NoAdapterError);
        return;
    }
    d->adapter = adapters.first().address();
    if (QBluetoothLocalDevice(d->adapter).hostMode() == QBluetoothLocalDevice::HostPoweredOff) {
        d->Fail(NotEnabledError);
        return;
    }
    d->initialized = true;
    d->Later(std::move(initialized));
}

void LinuxBluetoothCentral::DeInitialize(Done done)
{
    // Ends the peers without calling their own handlers; only done is told.
    d->StopScan();
    while (!d->peers.empty())
        d->Forget(d->peers.begin()->first);
    d->initialized = false;
    if (done)
        d->Later(std::move(done));
}

void LinuxBluetoothCentral::PowerOn()
{
    // Asks for the adapters anew, so it also works before Initialize has succeeded. It does not
    // set initialized: after NotEnabledError, Initialize must be called again.
    if (const QList<QBluetoothHostInfo> adapters = QBluetoothLocalDevice::allDevices(); !adapters.isEmpty())
        QBluetoothLocalDevice(adapters.first().address()).powerOn();
}

void LinuxBluetoothCentral::Scan(const QStringList& services, Found found)
{
    if (!d->initialized) {
        d->Fail("Bluetooth is not initialised");
        return;
    }
    d->StopScan();
    QList<QBluetoothUuid> wanted;
    for (const QString& service : services)
        wanted << ToUuid(service);
    auto* const agent = new QBluetoothDeviceDiscoveryAgent(d->adapter, d.get());
    d->agent = agent;
    agent->setLowEnergyDiscoveryTimeout(0); // until it is stopped
    const auto report = [this, wanted, found = std::move(found)](const QBluetoothDeviceInfo& device) {
        if (!(device.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
            return;
        // One matching service is enough, and an empty list lets every low energy device through.
        if (!wanted.isEmpty() && std::ranges::none_of(wanted, [&](const QBluetoothUuid& uuid) {
                return device.serviceUuids().contains(uuid);
            }))
            return;
        const QString address = device.address().toString();
        // Kept after the scan ends, so that Connect can use what it learnt; a newer report
        // replaces the older one.
        d->seen[address] = device;
        const QString name = device.name().isEmpty() ? QStringLiteral("No Name") : device.name();
        Guard([&] { found(address, name); });
    };
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, d.get(), report);
    // Bluetooth switched off after the start is the same as off at the start.
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, d.get(), [this, agent] {
        d->Fail(agent->error() == QBluetoothDeviceDiscoveryAgent::PoweredOffError ? NotEnabledError
                                                                                  : agent->errorString());
    });
    agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void LinuxBluetoothCentral::StopScan()
{
    d->StopScan();
}

void LinuxBluetoothCentral::Connect(const QString& address, Characteristic characteristic, Disconnected disconnected,
                                    PeerFailed failed)
{
    // Connecting again replaces the old connection, whose handlers hear nothing of it.
    d->Forget(address);
    if (!d->initialized) {
        d->Later([failed, address] { failed(address, "Bluetooth is not initialised"); });
        return;
    }
    QBluetoothDeviceInfo device;
    if (const auto seen = d->seen.find(address); seen != d->seen.end()) {
        device = seen->second;
    } else {
        // An address that no scan has reported can still be tried. It is marked as low energy, as
        // the devices in seen are.
        device = QBluetoothDeviceInfo(QBluetoothAddress(address), {}, 0);
        device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    }
    QLowEnergyController* const controller = QLowEnergyController::createCentral(device, d->adapter, d.get());
    Peer& peer = d->peers[address];
    peer.controller = controller;
    peer.characteristic = std::move(characteristic);
    peer.disconnected = std::move(disconnected);
    peer.failed = std::move(failed);
    QObject::connect(controller, &QLowEnergyController::connected, d.get(),
                     [controller] { controller->discoverServices(); });
    QObject::connect(controller, &QLowEnergyController::discoveryFinished, d.get(),
                     [this, address] { d->ServicesFound(address); });
    QObject::connect(controller, &QLowEnergyController::errorOccurred, d.get(),
                     [this, address, controller] { d->Lost(address, controller->errorString()); });
    QObject::connect(controller, &QLowEnergyController::disconnected, d.get(),
                     [this, address] { d->Lost(address, "The connection was closed"); });
    // Comes last, so that no signal is emitted before its handler is in place.
    controller->connectToDevice();
}

void LinuxBluetoothCentral::Disconnect(const QString& address, Disconnected disconnected)
{
    // An address without a peer gets no answer. Otherwise the handler given here is called, not
    // the one given to Connect.
    if (!d->peers.contains(address))
        return;
    d->Forget(address);
    if (disconnected)
        d->Later([disconnected = std::move(disconnected), address] { disconnected(address); });
}

void LinuxBluetoothCentral::Subscribe(const QString& address, const QString& service, const QString& characteristic,
                                      Received received)
{
    if (const auto peer = d->peers.find(address); peer != d->peers.end()) {
        // Stored before notifications are switched on, so that the first value finds its handler.
        peer->second.received[ToUuid(characteristic)] = std::move(received);
        d->SetNotifications(address, service, characteristic, true);
    }
}

void LinuxBluetoothCentral::Unsubscribe(const QString& address, const QString& service, const QString& characteristic)
{
    if (const auto peer = d->peers.find(address); peer != d->peers.end()) {
        // Removed first, so that values still arriving before the peripheral stops are dropped.
        peer->second.received.erase(ToUuid(characteristic));
        d->SetNotifications(address, service, characteristic, false);
    }
}
