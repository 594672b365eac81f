#pragma once

#include "SteppedDevice.h"

/// The developers' scenes on the device layer's run: their layouts, and the devices that the device layer installs.
class SteppedDevScenes : public SteppedDevice {
protected:
    SteppedDevScenes();

    /// Loads the scene and waits until its panels show: on a profile without a dictionary they wait for one.
    void LoadScene(const QString& name);

    void StartRun(EngineOptions options) override;
    QStringList Modules() const override
    {
        return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Devscenes"};
    }

private:
    static void AddDevScenes();
};
