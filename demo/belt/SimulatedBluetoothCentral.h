#pragma once

#include "platform/devices/BluetoothCentral.h"
#include "platform/engine/Routine.h"

/// A radio with heart-rate belts around it, on the engine's clock. Each belt that is there advertises the Heart Rate
/// service and, once connected and subscribed, sends its rate once a second.
class SimulatedBluetoothCentral final : public BluetoothCentral {
public:
    static inline const QString BeltAddress = QStringLiteral("C0:4B:E1:7A:00:01");
    static inline const QString BeltName = QStringLiteral("Korvato Belt");
    /// How long the radio takes to answer a scan or a connection.
    static constexpr float AnswerSeconds = 0.5f;

    struct Belt {
        QString address;
        QString name;
        int bpm = 72;
        bool present = true;
        /// A device that is no belt offers only its battery level.
        bool offersHeartRate = true;
        bool connected = false;
        bool subscribed = false;
    };

    SimulatedBluetoothCentral();

    bool hasAdapter = true;
    bool poweredOn = true;
    std::vector<Belt> belts;

    /// The first belt: sends this rate, there again if it was gone.
    void SetRate(int bpm);
    /// The first belt is taken away: a connection to it ends.
    void TakeAway();
    Belt* Find(const QString& address);

    // What was asked, for tests.
    int initializations = 0;
    int scansStarted = 0;
    int scansStopped = 0;
    QStringList connections;
    QStringList disconnections;
    bool IsScanning() const { return static_cast<bool>(m_found); }

    void Initialize(Done initialized, Failed failed) override;
    void DeInitialize(Done done) override;
    void PowerOn() override { poweredOn = hasAdapter; }
    void Scan(const QStringList& services, Found found) override;
    void StopScan() override;
    void Connect(const QString& address, Characteristic characteristic, Disconnected disconnected,
                 PeerFailed failed) override;
    void Disconnect(const QString& address, Disconnected disconnected) override;
    void Subscribe(const QString& address, const QString& service, const QString& characteristic,
                   Received received) override;
    void Unsubscribe(const QString& address, const QString& service, const QString& characteristic) override;

private:
    struct Link {
        Characteristic characteristic;
        Disconnected disconnected;
        PeerFailed failed;
        Received received;
    };

    Routine Answer(std::function<void()> answer, float seconds);
    Routine Advertise(QString address);
    Routine Notify(QString address, int session);
    void Later(std::function<void()> answer, float seconds = 0);
    void Lose(Belt& belt);

    QObject m_alive; ///< The routines end with the central.
    bool m_initialized = false;
    Failed m_failed;
    Found m_found;
    std::map<QString, Link> m_links;
    std::map<QString, int> m_sessions; ///< A subscription ends the notifications of the one before.
};
