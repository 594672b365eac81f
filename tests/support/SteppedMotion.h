#pragma once

#include "SteppedShell.h"

/// The motion layer on the shell's run: scenes on the shell's framework that also carry the pose control component
/// and the pose rig, as the app's framework does.
class SteppedMotion : public SteppedRun {
public:
    /// The components of the poses, as the app's framework carries them.
    static const QString PoseParts;

protected:
    SteppedMotion();
    ~SteppedMotion() override;

    void EndRun() override;
    void StartRun(EngineOptions options) override;
    QStringList Modules() const override { return {"Platform", "Ui", "Shell", "Motion"}; }
    QString Framework() const override { return "SceneFramework"; }
    QString FrameworkParts() const override { return PoseParts; }

private:
    std::optional<ShellRun> m_run;
};
