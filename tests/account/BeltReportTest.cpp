#include "demo/belt/SimulatedBluetoothCentral.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

#include <QJsonArray>

namespace {

using Radio = SimulatedBluetoothCentral;

/// With the stand-in backend, which hears of every belt that was found and connected.
class BeltServiceWithBackend : public SteppedAccount {
protected:
    BeltServiceWithBackend()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        Devices::Install<BluetoothCentral, SimulatedBluetoothCentral>();
        LoadSceneWith("BluetoothComponent {}");
        belt = GameEntry::BlueTooth.get();
        SignInTestUser();
    }

    BluetoothComponent* belt = nullptr;
    TestBackend backend;
};

TEST_F(BeltServiceWithBackend, AConnectedBeltOfTheScanIsReportedToTheBackend)
{
    // Not found by a scan: not reported.
    belt->OnConnectCharacteristic("AA:BB", "180D", "2A37");
    belt->StartScan();
    Advance(5);
    belt->Connect(Radio::BeltAddress);
    Advance(3);
    ASSERT_TRUE(StepUntil([&] { return backend.Requests("insertHeartDeviceUse").size() == 1; }));
    Frames(20);
    const QJsonArray requests = backend.Requests("insertHeartDeviceUse");
    ASSERT_EQ(requests.size(), 1);
    const QJsonArray fields = requests[0].toObject()["fields"].toArray();
    EXPECT_TRUE(fields.contains(QJsonObject{{"name", "heartMac"}, {"value", Radio::BeltAddress}}));
    EXPECT_TRUE(fields.contains(QJsonObject{{"name", "heartName"}, {"value", Radio::BeltName}}));
}

} // namespace
