#include "device/bluetooth/BluetoothComponent.h"
#include "platform/devices/BluetoothCentral.h"
#include "tests/support/SteppedDevice.h"

#include <QProcess>

namespace {

/// BlueZ as the fake in fake_bluez.py plays it, on a bus of its own, which the process takes for the system bus. Qt
/// keeps its first system bus for good, so each test needs a process of its own, as ctest runs them.
class FakeBlueZ {
public:
    explicit FakeBlueZ(const QStringList& arguments = {})
    {
        m_process.start("dbus-run-session",
                        QStringList{"--", "/usr/bin/python3", SourcePath("tests/device/fake_bluez.py")} + arguments);
        const bool ready =
            Eventually([this] { return Read(), m_lines.filter(QRegularExpression("^ready ")).size() == 1; },
                       std::chrono::seconds(10));
        if (!ready)
            throw std::runtime_error("The fake BlueZ did not start: " + m_process.readAllStandardError().toStdString());
        // Before Qt Bluetooth first asks for the system bus. Without the version, Qt would not use BlueZ's GATT.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_lines.filter(QRegularExpression("^ready ")).first().mid(6).toUtf8());
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    }

    ~FakeBlueZ()
    {
        // It ends when its input does.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    void Send(const QString& line) { m_process.write((line + '\n').toUtf8()); }

    /// Whether it has said this line, in the order of its lines.
    bool Said(const QString& line)
    {
        Read();
        return m_lines.contains(line);
    }

private:
    void Read()
    {
        m_partial += m_process.readAllStandardOutput();
        while (m_partial.contains('\n')) {
            const qsizetype end = m_partial.indexOf('\n');
            m_lines << QString::fromUtf8(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    }

    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
};

/// The belt service on the Linux central, which speaks to BlueZ through Qt Bluetooth.
class BeltRadio : public SteppedDevice {
protected:
    void StartService()
    {
        LoadSceneWith("BluetoothComponent {}");
        belt = GameEntry::BlueTooth.get();
        belt->OnFoundDeviceEvent.Add(
            &listener, [this](const QString& address, const QString& name) { found << address + ' ' + name; });
        belt->OnConnectSuccessfulEvent.Add(&listener, [this](const QString& address) { connected << address; });
    }

    BluetoothComponent* belt = nullptr;
    QObject listener;
    QStringList found, connected;
};

TEST_F(BeltRadio, FindsConnectsAndReadsABeltThroughBlueZ)
{
    FakeBlueZ bluez;
    StartService();
    const QString address = "C0:4B:E1:7A:00:01";

    belt->StartScan();
    ASSERT_TRUE(StepUntil([&] { return !found.isEmpty(); }));
    EXPECT_EQ(found.first(), address + " Fake Belt");
    EXPECT_TRUE(belt->IsInit());
    belt->StopScan();

    belt->Connect(address);
    ASSERT_TRUE(StepUntil([&] { return !connected.isEmpty(); }));
    EXPECT_EQ(belt->ConnectedDevices(), QStringList{address});
    ASSERT_TRUE(StepUntil([&] { return bluez.Said("notifying"); }));

    for (const auto& [hex, bpm] : std::vector<std::pair<QString, int>>{{"0048", 72}, {"012c01", 300}, {"0148", -1}}) {
        bluez.Send("notify " + hex);
        EXPECT_TRUE(StepUntil([&, bpm = bpm] { return belt->GetHeartRate() == bpm; })) << hex.toStdString();
    }

    belt->DisconnectPeripheral(address);
    EXPECT_TRUE(belt->ConnectedDevices().isEmpty());
    EXPECT_TRUE(StepUntil([&] { return bluez.Said("disconnected"); }));
}

TEST_F(BeltRadio, ABeltThatDropsItsConnectionIsForgotten)
{
    FakeBlueZ bluez;
    StartService();
    belt->StartScan();
    ASSERT_TRUE(StepUntil([&] { return !found.isEmpty(); }));
    belt->Connect("C0:4B:E1:7A:00:01");
    ASSERT_TRUE(StepUntil([&] { return belt->IsConnect(); }));
    bluez.Send("gone");
    EXPECT_TRUE(StepUntil([&] { return !belt->IsConnect(); }));
}

TEST_F(BeltRadio, WithoutAnAdapterInitialisationFailsAndSaysWhy)
{
    FakeBlueZ bluez({"--no-adapter"});
    StartService();
    belt->StartScan();
    ASSERT_TRUE(StepUntil([&] { return !belt->InitError().isEmpty(); }));
    EXPECT_EQ(belt->InitError(), BluetoothCentral::NoAdapterError);
    EXPECT_FALSE(belt->IsInit());
    EXPECT_FALSE(belt->IsScaning());
}

} // namespace
