#pragma once

#include <QString>

class BackendControl;
class BackendProcess;

/// Runs what follows "backend" on a script's line (docs/backend.md), and gives what the script should print. Throws
/// Error when the line fails. There is no process when someone else has started the server.
QString RunBackendCommand(const QString& line, const BackendControl& control, BackendProcess* process);
