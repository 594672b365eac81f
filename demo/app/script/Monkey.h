#pragma once

class ScriptRunner;

/// "monkey SEED STEPS": taps, drags, text and back presses at random on whatever is showing. The seed repeats the
/// choices, though not the timing of what the app does meanwhile. The app quitting ends it as a normal end.
void AddMonkeyCommand(ScriptRunner& runner);
