#pragma once

#include "SteppedAccount.h"
#include "app/App.h"

/// The real app on a fresh profile and a clock that only the test moves, with scenes on the app's framework.
class SteppedApp : public SignsInTestUser<SteppedRun> {
protected:
    SteppedApp();
    ~SteppedApp() override;

    void EndRun() override;
    void StartRun(EngineOptions options) override;
    QStringList Modules() const override;
    QString Framework() const override { return "FrameworkRoot"; }

    /// Of the next run. They name no backend until a test does.
    DeploymentSettings settings;

private:
    std::optional<App> m_app;
};
