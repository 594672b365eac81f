/*
 * Hands measurements straight to the belt service, without a radio link, and checks that the label
 * follows about once a second and that a rate expires after five seconds without a new one.
 */
#include "device/bluetooth/HeartText.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SteppedDevice.h"

namespace {

using HeartLabel = SteppedDevice;

TEST_F(HeartLabel, TheHeartRateShowsOnceASecondAndFallsToNothingWhenStale)
{
    LoadSceneWith("BluetoothComponent {} Text { objectName: 'rate'; HeartText {} }");
    auto* const belt = GameEntry::BlueTooth.get();
    ASSERT_NE(belt, nullptr);
    QQuickItem* const label = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("rate");
    Frames();
    EXPECT_EQ(label->property("text").toString(), "0bpm");
    belt->OnReceive({}, BluetoothComponent::ServiceUUID, QByteArray::fromHex("0048"));
    Advance(0.9f);
    EXPECT_EQ(label->property("text").toString(), "0bpm");
    Advance(0.2f);
    EXPECT_EQ(label->property("text").toString(), "72bpm");
    // Sixteen bits when the flags say so, and a reading too short for a rate.
    belt->OnReceive({}, BluetoothComponent::ServiceUUID, QByteArray::fromHex("01a500"));
    // Read from the service, which changes at once, not from the label: 0xa5 + 0x00 * 256 = 165.
    EXPECT_EQ(belt->GetHeartRate(), 165);
    belt->OnReceive({}, BluetoothComponent::ServiceUUID, QByteArray::fromHex("00"));
    EXPECT_EQ(belt->GetHeartRate(), -1);
    // This reading restarts the age: 0x50 = 80 still stands after 4.9 seconds and is gone after
    // 5.1.
    belt->OnReceive({}, BluetoothComponent::ServiceUUID, QByteArray::fromHex("0050"));
    Advance(4.9f);
    EXPECT_EQ(belt->GetHeartRate(), 80);
    Advance(0.2f);
    EXPECT_EQ(belt->GetHeartRate(), 0);
}

} // namespace
