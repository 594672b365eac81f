#pragma once

#include "platform/framework/Framework.h"

#include <QByteArray>

/// The heart-rate belt service: the last rate that the belt reported. The belt itself is found and connected
/// elsewhere, which hands each notification of its heart-rate measurement here.
class BluetoothComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Beats per minute; 0 before any reading and after 5 s without one; -1 after a reading too short to hold a rate.
    int GetHeartRate() const { return m_heartRate; }

    /// One notification of the Heart Rate Measurement characteristic: a flags byte, then the rate in 8 or 16 bits.
    void OnHeartRateMeasurement(const QByteArray& value);

protected:
    void Update() override;

private:
    int m_heartRate = 0;
    float m_lastReadingAt = 0;
};
