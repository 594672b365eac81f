#pragma once

#include "SteppedRun.h"
#include "platform/devices/Devices.h"

/// The shell on its own: the engine with the look, the shell's layouts and the platform's devices that the shell uses,
/// and scenes on the shell's framework.
class SteppedShell : public SteppedRun {
protected:
    SteppedShell();
    ~SteppedShell() override;

    void EndRun() override;
    void StartRun(EngineOptions options) override;
    QStringList Modules() const override { return {"Platform", "Ui", "Shell"}; }
    QString Framework() const override { return "SceneFramework"; }

private:
    struct Run {
        explicit Run(EngineOptions options)
            : engine(std::move(options))
        {
        }

        Devices devices; ///< Before the engine, since the scenes use the devices until they are gone.
        Engine engine;
    };
    std::optional<Run> m_run;
};
