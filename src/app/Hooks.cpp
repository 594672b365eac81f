#include "Hooks.h"

#include "backend/BackendHooks.h"
#include "device/DeviceHooks.h"
#include "training/TrainingHooks.h"

void InstallHooks()
{
    InstallBackendHooks();
    InstallDeviceHooks();
    InstallTrainingHooks();
}
