#pragma once

#include "platform/engine/Assets.h"

#include <QStringList>

/// The developers' scenes, each opened by its name alone (`korvato-demo --scene NAME`). The app's table includes them.
std::vector<Asset> DevScenesLayouts();

/// The names of those scenes, in the order of the table.
QStringList DevSceneNames();
