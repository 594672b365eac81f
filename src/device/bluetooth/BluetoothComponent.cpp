#include "BluetoothComponent.h"

#include "platform/engine/FrameLoop.h"

namespace {
constexpr float StaleAfter = 5;
}

void BluetoothComponent::OnHeartRateMeasurement(const QByteArray& value)
{
    m_lastReadingAt = Time::Now();
    if (value.size() < 2) {
        m_heartRate = -1;
        return;
    }
    const auto byte = [&](int index) { return int(quint8(value[index])); };
    // Bit 0 of the flags: the rate takes 16 bits, low byte first.
    const bool wide = (byte(0) & 1) != 0 && value.size() >= 3;
    m_heartRate = wide ? byte(1) | byte(2) << 8 : byte(1);
}

void BluetoothComponent::Update()
{
    if (m_heartRate != 0 && Time::Now() - m_lastReadingAt > StaleAfter)
        m_heartRate = 0;
}
