#include "SteppedDevScenes.h"

#include "devscenes/DevScenesLayouts.h"

SteppedDevScenes::SteppedDevScenes()
{
    // The device layer's fixture has started its run already, which this one completes.
    AddDevScenes();
}

void SteppedDevScenes::StartRun(EngineOptions options)
{
    SteppedDevice::StartRun(std::move(options));
    AddDevScenes();
}

void SteppedDevScenes::AddDevScenes()
{
    Assets::Instance().Add(DevScenesLayouts());
}
