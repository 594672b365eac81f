#pragma once

#include "SteppedAccount.h"

/// The training layer on the account layer's run: the platform's devices that training uses, as the app installs them,
/// training's hooks and layouts, and scenes that also carry the video manager, as the app's framework does.
class SteppedTraining : public SteppedAccount {
protected:
    SteppedTraining();

    void StartRun(EngineOptions options) override;
    QStringList Modules() const override
    {
        return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Account", "Training"};
    }
    QString FrameworkParts() const override;

private:
    void AddTraining();
};
