#pragma once

#include "SteppedBackend.h"

/// The device layer on the backend's run: the platform's devices that the device layer uses, as the app installs them,
/// the device layer's hooks and its layouts.
class SteppedDevice : public SteppedBackend {
protected:
    SteppedDevice();

    void StartRun(EngineOptions options) override;
    QStringList Modules() const override { return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device"}; }

private:
    static void AddDevice();
};
