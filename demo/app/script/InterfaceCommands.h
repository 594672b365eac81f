#pragma once

class ScriptRunner;

/// The commands that look at the window and operate it with real pointer and key events; see docs/scripts.md.
void AddInterfaceCommands(ScriptRunner& runner);
