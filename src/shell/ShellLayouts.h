#pragma once

#include "platform/engine/Assets.h"

/// The pop-ups and the form whose files lie in the shell. The app's table includes them.
std::vector<Asset> ShellLayouts();
