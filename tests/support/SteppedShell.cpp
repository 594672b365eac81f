/*
 * Assembles the engine, devices, look and layouts that the fixtures hold as their run, and offers
 * the shell's tests a fixture with nothing more.
 */
#include "SteppedShell.h"

#include "platform/devices/Camera.h"
#include "platform/devices/Haptics.h"
#include "platform/devices/SystemServices.h"
#include "shell/ShellLayouts.h"
#include "ui/Look.h"

ShellRun::ShellRun(EngineOptions options)
    : engine(std::move(options))
{
    Devices::Install<Camera, LinuxCamera>();
    Devices::Install<Haptics, LinuxHaptics>();
    Devices::Install<SystemServices, LinuxSystemServices>();
    InstallLook();
    Assets::Instance().Add(ShellLayouts());
}

SteppedShell::SteppedShell()
{
    Restart();
}

SteppedShell::~SteppedShell() = default;

void SteppedShell::EndRun()
{
    // Also called by the first Restart, when there is no run yet and this does nothing.
    m_run.reset();
}

void SteppedShell::StartRun(EngineOptions options)
{
    m_run.emplace(std::move(options));
}
