#include "SteppedGames.h"

#include "games/GamesLayouts.h"
#include "platform/devices/SoundPlayer.h"

SteppedGames::SteppedGames()
{
    // The fixtures below have started the run already, which this one completes.
    AddGames();
}

void SteppedGames::StartRun(EngineOptions options)
{
    SteppedTraining::StartRun(std::move(options));
    AddGames();
}

void SteppedGames::AddGames()
{
    Devices::Install<SoundPlayer, LinuxSoundPlayer>();
    Assets::Instance().Add(GamesLayouts());
}
