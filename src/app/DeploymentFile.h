#pragma once

#include "backend/DeploymentSettings.h"

/// "korvato.json" beside the executable. Works before there is a QCoreApplication.
QString DefaultDeploymentFile();

/// Throws an Error that names the file, and the key that is missing, unknown or of the wrong type, or that holds no
/// backend or an address of a scheme that the app does not speak.
DeploymentSettings ReadDeploymentFile(const QString& path);
