#pragma once

#include "Devices.h"

/// A short pulse of the vibration motor, of a kind that the system offers.
class Haptics : public Device {
public:
    enum Preset {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact,
        None
    };

    virtual bool IsAvailable() const = 0;
    /// Nothing where there is no motor.
    virtual void Pulse(Preset preset) = 0;
};

/// A desktop has no motor to pulse.
class LinuxHaptics final : public Haptics {
public:
    bool IsAvailable() const override { return false; }
    void Pulse(Preset) override {}
};
