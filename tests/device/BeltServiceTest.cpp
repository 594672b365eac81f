/*
 * Drives the belt service through scanning, connecting, measuring and shutting down against a
 * simulated radio, stepping time by hand so that delays can be checked from both sides. The
 * fixture installs the radio, loads the service and collects its events in string lists, which the
 * tests compare with the radio's own counters. Found() and ConnectBelt() bring a test to a known
 * state; several tests instead call the service's radio callbacks directly. The two measurement
 * tests use static functions and need no scene.
 */
#include "demo/belt/SimulatedBluetoothCentral.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "tests/support/SteppedDevice.h"

namespace {

using Radio = SimulatedBluetoothCentral;

/// The belt service in a scene of its own, with the simulated radio and its one belt.
class BeltService : public SteppedDevice {
protected:
    BeltService()
    {
        // The radio goes in before the scene is loaded, so the component has the simulated one
        // from its first moment.
        Devices::Install<BluetoothCentral, SimulatedBluetoothCentral>();
        LoadSceneWith("BluetoothComponent {}");
        belt = GameEntry::BlueTooth.get();
        belt->OnFoundDeviceEvent.Add(
            &listener, [this](const QString& address, const QString& name) { found << address + ' ' + name; });
        belt->OnConnectSuccessfulEvent.Add(&listener, [this](const QString& address) { connected << address; });
        belt->OnConnectFailEvent.Add(&listener, [this](const QString& address) { failed << address; });
    }

    // The unchecked cast holds because the constructor installed exactly this type.
    static Radio& radio() { return static_cast<Radio&>(Devices::Get<BluetoothCentral>()); }

    /// Scans until the belt has been found.
    void Found()
    {
        // Five seconds cover two until initialisation, two more until the scan starts and about
        // half a second until the belt appears. The count is the fixture's total, so this works
        // only while nothing has been found yet.
        belt->StartScan();
        Advance(5);
        ASSERT_EQ(found.size(), 1);
    }

    /// Connects the belt, and lets its first measurement arrive.
    void ConnectBelt()
    {
        Found();
        belt->Connect(Radio::BeltAddress);
        // Two seconds pass before the radio is asked, then the link and the first measurement take
        // less than two more.
        Advance(4);
        ASSERT_EQ(belt->ConnectedDevices(), QStringList{Radio::BeltAddress});
    }

    BluetoothComponent* belt = nullptr;
    QObject listener;
    QStringList found, connected, failed;
};

TEST(BeltMeasurement, DecodesTheRateInEightOrSixteenBits)
{
    // Bit 0 of the first byte chooses the width. 012c01 has it set, so the rate is 0x2c + 0x01 *
    // 256 = 300, low byte first; 0x16 has it clear, so the next byte alone counts, 0x50 = 80. 0148
    // announces two bytes but holds one, which gives -1.
    const std::vector<std::pair<const char*, int>> cases{
        {"0048", 72},  {"014800", 72},   {"012c01", 300}, {"16500a0b0c0d", 80}, // flags beyond bit 0 are ignored
        {"00", -1},    {"", -1},         {"0148", -1},                          // too short for the rate they announce
        {"00ff", 255}, {"01ffff", 65535}};
    for (const auto& [hex, bpm] : cases)
        EXPECT_EQ(BluetoothComponent::GetHeart(QByteArray::fromHex(hex)), bpm) << hex;
}

TEST(BeltMeasurement, ShortAndLongUuidsOfTheBaseAreTheSame)
{
    EXPECT_EQ(BluetoothComponent::FullUUID("180D"), "0000180D-0000-1000-8000-00805F9B34FB");
    for (const char* form :
         {"180D", "180d", "0000180d-0000-1000-8000-00805f9b34fb", "0000180D-0000-1000-8000-00805F9B34FB"})
        EXPECT_TRUE(BluetoothComponent::IsEqual(form, "180D")) << form;
    EXPECT_FALSE(BluetoothComponent::IsEqual("2A38", "2A37"));
    // A service's name is not a UUID to this comparison, though OnConnectCharacteristic() does
    // accept "Heart Rate" as the service.
    EXPECT_FALSE(BluetoothComponent::IsEqual("Heart Rate", "180D"));
}

TEST_F(BeltService, AFirstScanStartsTwoSecondsAfterTheRadioIsReady)
{
    belt->StartScan();
    // The checks bracket two waits: initialisation falls between 1.9 and 2.1 seconds, the scan
    // between 3.9 and 4.2, so the second wait begins when the first has ended.
    Advance(1.9f);
    EXPECT_EQ(radio().initializations, 0);
    Advance(0.2f);
    EXPECT_EQ(radio().initializations, 1);
    EXPECT_TRUE(belt->IsInit());
    Advance(1.8f);
    EXPECT_EQ(radio().scansStarted, 0);
    Advance(0.3f);
    EXPECT_EQ(radio().scansStarted, 1);
    EXPECT_TRUE(belt->IsScaning());
    Advance(0.6f);
    EXPECT_EQ(found, QStringList{Radio::BeltAddress + " " + Radio::BeltName});
    EXPECT_EQ(belt->ScanDevices(), QList{BluetoothData(Radio::BeltAddress, Radio::BeltName)});
}

TEST_F(BeltService, AScanRunsUntilStoppedAndIsNotStartedTwice)
{
    Found();
    belt->StartScan();
    Advance(5);
    EXPECT_EQ(radio().scansStarted, 1);
    EXPECT_EQ(belt->ScanDevices().size(), 1) << "a second start clears nothing";
    belt->StopScan();
    // A stop takes effect with a short delay, between 0.05 and 0.15 seconds, and until then the
    // service still reports a scan.
    Advance(0.05f);
    EXPECT_TRUE(belt->IsScaning());
    Advance(0.1f);
    EXPECT_FALSE(belt->IsScaning());
    EXPECT_EQ(radio().scansStopped, 1);
    belt->StopScan();
    Advance(1);
    EXPECT_EQ(radio().scansStopped, 1);
}

TEST_F(BeltService, TheLastOfAStartAndAStopWins)
{
    // A stop while the scan is still being started: it never starts.
    belt->StartScan();
    // Three seconds lie between initialisation at two and the scan at four, so the stop meets a
    // start that is still pending.
    Advance(3);
    belt->StopScan();
    Advance(10);
    EXPECT_EQ(radio().scansStarted, 0);
    EXPECT_FALSE(belt->IsScaning());

    // A start while a stop is under way: the scan begins again, with a fresh list.
    Found();
    belt->StopScan();
    belt->StartScan();
    Advance(5);
    EXPECT_TRUE(belt->IsScaning());
    EXPECT_TRUE(radio().IsScanning());
    // The start cancelled above never reached the radio, so the two are the one in Found() and the
    // restart. The restart announces the belt a second time, but its list was cleared and holds it
    // once.
    EXPECT_EQ(radio().scansStarted, 2);
    EXPECT_EQ(belt->ScanDevices().size(), 1);
    EXPECT_EQ(found.size(), 2);
}

TEST_F(BeltService, ReportsEveryDeviceButAnnouncesOnlyNamedOnes)
{
    // Repeats are kept in the list, hence four entries. The last name shows that "No Name"
    // anywhere in a name keeps the device from being announced.
    belt->OnFoundDevice("A1", "Pulse");
    belt->OnFoundDevice("A1", "Pulse");
    belt->OnFoundDevice("B2", "No Name");
    belt->OnFoundDevice("C3", "Belt (No Name)");
    EXPECT_EQ(belt->ScanDevices().size(), 4);
    EXPECT_EQ(found, QStringList({"A1 Pulse", "A1 Pulse"}));
}

TEST_F(BeltService, AConnectedBeltSendsItsRate)
{
    Found();
    belt->Connect(Radio::BeltAddress);
    Advance(1.9f);
    EXPECT_TRUE(radio().connections.isEmpty());
    Advance(0.2f);
    EXPECT_EQ(radio().connections, QStringList{Radio::BeltAddress});
    Advance(0.6f);
    // The battery service of the belt is passed over; its heart rate counts once.
    EXPECT_EQ(connected, QStringList{Radio::BeltAddress});
    EXPECT_EQ(belt->ConnectedDevices(), QStringList{Radio::BeltAddress});
    EXPECT_TRUE(belt->IsConnect());
    // Being connected does not yet mean having a rate: it stays 0 until the first measurement
    // arrives.
    EXPECT_EQ(belt->GetHeartRate(), 0);
    Advance(1.1f);
    EXPECT_EQ(belt->GetHeartRate(), 72);
    radio().SetRate(163);
    Advance(1.1f);
    EXPECT_EQ(belt->GetHeartRate(), 163);

    belt->Connect(Radio::BeltAddress);
    Advance(5);
    EXPECT_EQ(radio().connections.size(), 1) << "a belt that is connected is not connected again";
}

TEST_F(BeltService, TakesOnlyTheHeartRateMeasurementOfTheHeartRateService)
{
    // Service and characteristic must both match: C3 fails on the second, D4 on the first. A1
    // comes twice, so its event fires twice while the list keeps one entry.
    const QString full = "0000180d-0000-1000-8000-00805f9b34fb";
    belt->OnConnectCharacteristic("A1", full, "2a37");
    belt->OnConnectCharacteristic("B2", "Heart Rate", "2A37");
    belt->OnConnectCharacteristic("C3", "180D", "2A38");
    belt->OnConnectCharacteristic("D4", "180F", "2A37");
    belt->OnConnectCharacteristic("A1", "180D", "2A37");
    EXPECT_EQ(belt->ConnectedDevices(), QStringList({"A1", "B2"})) << "one entry to an address";
    EXPECT_EQ(connected, QStringList({"A1", "B2", "A1"}));
}

TEST_F(BeltService, ConnectingWaitsUntilTheRadioIsReady)
{
    // No scan comes first: the request itself brings the radio up, and its own two seconds follow
    // after that.
    belt->Connect(Radio::BeltAddress);
    Advance(2.1f);
    EXPECT_EQ(radio().initializations, 1);
    EXPECT_TRUE(radio().connections.isEmpty());
    Advance(2.5f);
    EXPECT_EQ(connected, QStringList{Radio::BeltAddress});
}

TEST_F(BeltService, AConnectionThatCannotBeMadeFails)
{
    radio().TakeAway();
    belt->Connect(Radio::BeltAddress);
    Advance(5);
    EXPECT_EQ(failed, QStringList{Radio::BeltAddress});
    EXPECT_TRUE(connected.isEmpty());
    EXPECT_FALSE(belt->IsConnect());
}

TEST_F(BeltService, ALinkLostAfterItsRateWasFoundCanBeMadeAgain)
{
    ConnectBelt();
    ASSERT_TRUE(belt->IsConnect());
    // The radio gives up on a link whose other services never came.
    belt->OnConnectFail(Radio::BeltAddress, "lost");
    // The failure also removes the address from the connected ones; otherwise the next Connect()
    // would be passed over as a repeat.
    EXPECT_FALSE(belt->IsConnect());
    EXPECT_EQ(failed, QStringList{Radio::BeltAddress});
    belt->Connect(Radio::BeltAddress);
    Advance(3);
    EXPECT_TRUE(belt->IsConnect());
}

TEST_F(BeltService, AConnectionWaitingForARadioThatFailsFailsWithIt)
{
    radio().poweredOn = false;
    belt->Connect(Radio::BeltAddress);
    Advance(2.1f);
    EXPECT_EQ(failed, QStringList{Radio::BeltAddress}) << "the page does not wait for ever";
    EXPECT_TRUE(radio().connections.isEmpty());
}

TEST_F(BeltService, ADisconnectionForgetsTheBeltAtOnceAndTheRadioLater)
{
    ConnectBelt();
    belt->DisconnectPeripheral(Radio::BeltAddress);
    // The service's list and the radio are out of step for two seconds: the address is gone here
    // while the link still stands.
    EXPECT_TRUE(belt->ConnectedDevices().isEmpty());
    Advance(1.9f);
    EXPECT_TRUE(radio().disconnections.isEmpty());
    Advance(0.2f);
    EXPECT_EQ(radio().disconnections, QStringList{Radio::BeltAddress});
    EXPECT_FALSE(radio().Find(Radio::BeltAddress)->connected);
}

TEST_F(BeltService, ABeltThatGoesAwayDisconnectsAndItsRateGoesStale)
{
    ConnectBelt();
    EXPECT_EQ(belt->GetHeartRate(), 72);
    radio().TakeAway();
    Advance(0.1f);
    EXPECT_TRUE(belt->ConnectedDevices().isEmpty());
    // The last measurement came less than a second before.
    Advance(3.5f);
    EXPECT_EQ(belt->GetHeartRate(), 72);
    // Losing the link does not clear the rate; its age does, after five seconds. The last
    // measurement is at most 1 + 0.1 + 3.5 = 4.6 seconds old at the check above, and at least 6.1
    // at the next.
    Advance(2.5f);
    EXPECT_EQ(belt->GetHeartRate(), 0);
}

TEST_F(BeltService, WithoutAnAdapterNothingRunsAndTheUserIsTold)
{
    radio().hasAdapter = false;
    belt->Connect(Radio::BeltAddress);
    belt->StartScan();
    Advance(2.1f);
    EXPECT_FALSE(belt->IsInit());
    EXPECT_FALSE(belt->IsScaning());
    EXPECT_EQ(belt->InitError(), BluetoothCentral::NoAdapterError);
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("Please turn on bluetooth"));
    Advance(10);
    EXPECT_EQ(radio().initializations, 2) << "each request asked once, and none again";
    EXPECT_EQ(radio().scansStarted, 0);
    EXPECT_TRUE(radio().connections.isEmpty());
}

TEST_F(BeltService, ARadioThatIsOffIsSwitchedOnAndScansAgain)
{
    radio().poweredOn = false;
    belt->StartScan();
    // The failed attempt switches the radio on, and the scan then follows without another
    // StartScan(). Without an adapter, by contrast, nothing is tried again.
    Advance(2.1f);
    EXPECT_FALSE(belt->IsInit());
    EXPECT_TRUE(radio().poweredOn);
    Advance(4.5f);
    EXPECT_TRUE(belt->IsScaning());
    EXPECT_TRUE(belt->InitError().isEmpty());
    Advance(1);
    EXPECT_EQ(found.size(), 1);
}

TEST_F(BeltService, DeInitialisingForgetsTheConnectionsAndTheNextRequestStartsAgain)
{
    ConnectBelt();
    StartRoutine(belt, belt->DeInitialize(1));
    Advance(1.1f);
    EXPECT_FALSE(belt->IsInit());
    EXPECT_TRUE(belt->ConnectedDevices().isEmpty());
    belt->StartScan();
    Advance(5);
    // The first initialisation came from ConnectBelt(), the second from the scan after the
    // shutdown.
    EXPECT_EQ(radio().initializations, 2);
    EXPECT_TRUE(belt->IsScaning());
}

} // namespace
