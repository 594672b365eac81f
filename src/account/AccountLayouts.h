#pragma once

#include "platform/engine/Assets.h"

/// The forms, the pop-ups, the rows and the pictures of the account layer. The app's table includes them.
std::vector<Asset> AccountLayouts();
