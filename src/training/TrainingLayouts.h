#pragma once

#include "platform/engine/Assets.h"

/// The forms and the rows of the training layer. The app's table includes them.
std::vector<Asset> TrainingLayouts();
