#pragma once

#include "demo/hand/PerformerHand.h"

class ScriptRunner;

/// `hand X Y`, `hand off` and `reach NAME`; see docs/scripts.md.
void AddGameHandCommands(ScriptRunner& runner, PerformerHand& hand);
/// `reach NAME [SECONDS]`: waits until an item of that name shows where the performer can reach, then aims there.
void AddReachCommand(ScriptRunner& runner, PerformerHand& hand);
