#pragma once

#include "SteppedTraining.h"

/// The games layer on training's run: the sound player, as the app installs it, and the games' scenes, pages and
/// sounds.
class SteppedGames : public SteppedTraining {
protected:
    SteppedGames();

    void StartRun(EngineOptions options) override;
    QStringList Modules() const override
    {
        return {"Platform", "Ui", "Shell", "Motion", "Backend", "Device", "Account", "Training", "Games"};
    }

private:
    static void AddGames();
};
