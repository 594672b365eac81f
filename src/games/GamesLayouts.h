#pragma once

#include "platform/engine/Assets.h"

/// The game scenes, the game pages, their marks and their sounds. The app's table includes them.
std::vector<Asset> GamesLayouts();
