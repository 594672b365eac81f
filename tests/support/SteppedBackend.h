#pragma once

#include "SteppedShell.h"
#include "backend/DeploymentSettings.h"

/// The backend layer on the motion run: the deployment's settings, the analytics and the hooks of the requests and the
/// texts as the app installs them, and scenes that also carry the user data as the app's framework does.
class SteppedBackend : public SteppedRun {
protected:
    SteppedBackend();
    ~SteppedBackend() override;

    void EndRun() override;
    void StartRun(EngineOptions options) override;
    QStringList Modules() const override { return {"Platform", "Ui", "Shell", "Motion", "Backend"}; }
    QString Framework() const override { return "SceneFramework"; }
    QString FrameworkParts() const override;

    /// Of the next run: those of the deployment file, naming no backend until a test does.
    DeploymentSettings settings;

private:
    std::optional<ShellRun> m_run;
};
