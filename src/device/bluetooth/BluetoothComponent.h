#pragma once

#include "BluetoothEvent.h"
#include "platform/framework/Framework.h"

#include <QByteArray>
#include <QStringList>

/// One device that a scan reported.
struct BluetoothData {
    BluetoothData() = default;
    BluetoothData(QString address, QString deviceName)
        : name(std::move(deviceName))
        , addr(std::move(address))
    {
    }

    QString name; ///< As it advertises itself.
    QString addr; ///< As the radio reports it.

    bool operator==(const BluetoothData&) const = default;
};
Q_DECLARE_METATYPE(BluetoothData)

/// The heart-rate belt service: finds belts that offer the Heart Rate service, connects them, and keeps the last rate
/// that one of them sent. Pages hear of found devices and connections through its events; everything else only reads
/// GetHeartRate. Whatever touches the radio runs a moment later, in a routine of this component.
class BluetoothComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool IsInit READ IsInit NOTIFY stateChanged)
    Q_PROPERTY(bool IsScaning READ IsScaning NOTIFY stateChanged)
    Q_PROPERTY(QString InitError READ InitError NOTIFY stateChanged)

public:
    static inline const QString ServiceUUID = QStringLiteral("180D");
    static inline const QString Characteristic = QStringLiteral("2A37");
    /// The service filter of every scan.
    static inline const QStringList ScanServiceUUIDs{ServiceUUID};

    explicit BluetoothComponent(QObject* parent = nullptr);

    /// The radio has said that it is ready.
    bool IsInit() const { return m_isInit; }
    /// A scan has been started and not stopped.
    bool IsScaning() const { return m_isScaning; }
    /// Why the radio last failed to get ready; empty once it is.
    QString InitError() const { return m_initError; }
    /// Beats per minute; 0 before any reading and after 5 s without one; -1 after a reading too short to hold a rate.
    int GetHeartRate() const { return m_heartRate; }
    /// Every report of the current scan, in order, repeats included.
    const QList<BluetoothData>& ScanDevices() const { return m_scanDevices; }
    /// The addresses of the belts whose heart-rate measurement was found, in order.
    const QStringList& ConnectedDevices() const { return m_connectedDevices; }
    bool IsConnect() const { return !m_connectedDevices.isEmpty(); }

    // These return at once; the radio is asked later. Of scanning and stopping, the last request wins.
    void StartScan();
    void StopScan();
    void Connect(const QString& address);
    /// Forgets the belt at once, and closes its connection 2 s later.
    void DisconnectPeripheral(const QString& address);

    /// A device with a name other than "No Name": (address, name).
    BluetoothEvent<QString, QString> OnFoundDeviceEvent;
    /// A connected device offers the heart-rate measurement: (address).
    BluetoothEvent<QString> OnConnectSuccessfulEvent;
    /// A connection asked for could not be made: (address).
    BluetoothEvent<QString> OnConnectFailEvent;
    /// A measurement was decoded: (beats per minute, as GetHeartRate).
    BluetoothEvent<int> OnReceiveEvent;

    /// The 128-bit form of a 16-bit UUID of the Bluetooth base.
    static QString FullUUID(const QString& uuid);
    /// Short and long forms, in any case, are the same UUID.
    static bool IsEqual(const QString& uuid1, const QString& uuid2);
    /// Decodes a Heart Rate Measurement: a flags byte, then the rate in 8 bits, or in 16 (low byte first) when bit 0
    /// of the flags is set. -1 when the value is too short for its rate.
    static int GetHeart(const QByteArray& bytes);

    // What the central calls, on the main thread.
    void OnInitializeSuccessful();
    void OnInitializeFail(const QString& error);
    void OnDeInitialize() {}
    void OnFoundDevice(const QString& address, const QString& name);
    void OnConnectCharacteristic(const QString& address, const QString& serviceUUID, const QString& characteristicUUID);
    void OnConnectFail(const QString& address, const QString& error);
    void OnDisconnected(const QString& address);
    void OnReceive(const QString& address, const QString& service, const QByteArray& bytes);

    /// Lets the radio go: connections are closed and forgotten, and the next request initialises it again.
    Routine DeInitialize(float delay);
    Routine UnsubscribeCharacteristic(QString address, QString service, QString characteristic, float delay);

signals:
    void stateChanged();

protected:
    void Update() override;
    /// The radio outlives the scene: its scan stops and its belts let go with it.
    void Shutdown() override;

private:
    Routine InitBluetooth(float delay);
    Routine Scan(float delay, int request);
    Routine StopScanning();
    Routine ConnectToPeripheral(QString address, float delay);
    Routine Disconnecting(QString address);
    Routine SubscribeCharacteristic(QString address, QString service, QString characteristic, float delay);
    /// Initialises unless the radio is ready, and waits until it is.
    Routine Ready();
    void SetState(bool isInit, bool isScaning);

    bool m_isInit = false;
    bool m_isScaning = false;
    bool m_scanWanted = false;
    bool m_stopping = false;
    QString m_initError;
    int m_heartRate = 0;
    float _lastReceiveHeartRateTime = 0;
    /// Counts the scan and stop requests, so that a routine can tell whether a later one has overtaken it.
    int m_scanRequest = 0;
    QList<BluetoothData> m_scanDevices;
    QStringList m_connectedDevices;
    /// Connections asked for that wait for the radio or their delay.
    QStringList m_pendingConnects;
};
