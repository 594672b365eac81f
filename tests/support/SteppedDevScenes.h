#pragma once

#include "SteppedDevice.h"

/// The developers' scenes on the device layer's run: their layouts, and the devices that the device layer installs.
class SteppedDevScenes : public SteppedDevice {
protected:
    SteppedDevScenes();

    void StartRun(EngineOptions options) override;
    QStringList Modules() const override
    {
        return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Devscenes"};
    }

private:
    static void AddDevScenes();
};
