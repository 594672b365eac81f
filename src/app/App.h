#pragma once

#include "backend/DeploymentSettings.h"
#include "platform/devices/Devices.h"
#include "platform/engine/Engine.h"

/// Korvato put together: the engine with the app's layouts, look and Linux devices. The demo and the tests make one
/// too, and then replace the devices that they simulate.
class App {
public:
    static inline const QString StartScene = QStringLiteral("Start");

    /// What has to be set before the QGuiApplication is made.
    static void PrepareProcess();

    App(DeploymentSettings settings, EngineOptions options);

    /// Shows the scene, and goes on until the user quits. Returns the exit code.
    int Run(const QString& firstScene = StartScene);

private:
    Devices m_devices; ///< Before the engine, since the scenes use the devices until they are gone.
    Engine m_engine;
};
