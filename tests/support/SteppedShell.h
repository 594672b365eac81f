#pragma once

#include "SteppedRun.h"
#include "platform/devices/Devices.h"

/// The engine with the look, the shell's layouts and the platform's devices that the shell uses: the run of the shell,
/// which the fixtures of the layers above it start from.
struct ShellRun {
    explicit ShellRun(EngineOptions options);

    Devices devices; ///< Before the engine, since the scenes use the devices until they are gone.
    Engine engine;
};

/// The shell on its own, on scenes of the shell's framework.
class SteppedShell : public SteppedRun {
protected:
    SteppedShell();
    ~SteppedShell() override;

    void EndRun() override;
    void StartRun(EngineOptions options) override;
    QStringList Modules() const override { return {"Platform", "Ui", "Shell"}; }
    QString Framework() const override { return "SceneFramework"; }

private:
    std::optional<ShellRun> m_run;
};
