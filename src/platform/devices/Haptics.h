#pragma once

#include "Devices.h"

enum class HapticType { Success, Warning, Failure };

/// Short pulses of the device's vibration motor.
class Haptics : public Device {
public:
    virtual bool IsAvailable() const = 0;
    /// Nothing where there is no motor.
    virtual void Pulse(HapticType type) = 0;
};

/// A desktop has no motor.
class LinuxHaptics final : public Haptics {
public:
    bool IsAvailable() const override { return false; }
    void Pulse(HapticType) override {}
};
