#pragma once

#include "Devices.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

/// The device's Bluetooth Low Energy radio, as a central that finds peripherals, connects to them and takes the
/// notifications of their characteristics. Addresses are the radio's own texts; services and characteristics come as
/// UUID texts, short or long. Every answer comes later, on the main thread, never inside the call that asked.
class BluetoothCentral : public Device {
public:
    /// The error text of a radio that is there but switched off.
    static inline const QString NotEnabledError = QStringLiteral("Bluetooth LE Not Enabled");
    /// The error text of a device without a radio.
    static inline const QString NoAdapterError = QStringLiteral("No Bluetooth adapter");

    using Done = std::function<void()>;
    using Failed = std::function<void(const QString& error)>;
    using Found = std::function<void(const QString& address, const QString& name)>;
    using PeerFailed = std::function<void(const QString& address, const QString& error)>;
    using Characteristic =
        std::function<void(const QString& address, const QString& service, const QString& characteristic)>;
    using Disconnected = std::function<void(const QString& address)>;
    using Received = std::function<void(const QString& address, const QString& characteristic, const QByteArray&)>;

    /// Readies the radio. The error handler also hears of every later failure of the radio itself, such as a scan
    /// that cannot go on; after one, nothing of the radio runs until the next initialisation.
    virtual void Initialize(Done initialized, Failed failed) = 0;
    virtual void DeInitialize(Done done) = 0;
    /// Asks the system to switch the radio on; the next initialisation tells whether it did.
    virtual void PowerOn() = 0;

    /// Reports each peripheral that advertises one of the services, until StopScan.
    virtual void Scan(const QStringList& services, Found found) = 0;
    virtual void StopScan() = 0;

    /// Connects and reports every characteristic of every service found. A connection that ends before its services
    /// are known has failed; one that ends later is a disconnection.
    virtual void Connect(const QString& address, Characteristic characteristic, Disconnected disconnected,
                         PeerFailed failed) = 0;
    virtual void Disconnect(const QString& address, Disconnected disconnected) = 0;
    /// Switches the characteristic's notifications on and hands each value over.
    virtual void Subscribe(const QString& address, const QString& service, const QString& characteristic,
                           Received received) = 0;
    virtual void Unsubscribe(const QString& address, const QString& service, const QString& characteristic) = 0;
};

class LinuxBluetoothCentralPrivate;

/// The radio that BlueZ drives, through Qt Bluetooth. Without an adapter, initialisation fails and says so.
class LinuxBluetoothCentral final : public BluetoothCentral {
public:
    LinuxBluetoothCentral();
    ~LinuxBluetoothCentral() override;

    void Initialize(Done initialized, Failed failed) override;
    void DeInitialize(Done done) override;
    void PowerOn() override;
    void Scan(const QStringList& services, Found found) override;
    void StopScan() override;
    void Connect(const QString& address, Characteristic characteristic, Disconnected disconnected,
                 PeerFailed failed) override;
    void Disconnect(const QString& address, Disconnected disconnected) override;
    void Subscribe(const QString& address, const QString& service, const QString& characteristic,
                   Received received) override;
    void Unsubscribe(const QString& address, const QString& service, const QString& characteristic) override;

private:
    const std::unique_ptr<LinuxBluetoothCentralPrivate> d;
};
