#pragma once

#include "platform/engine/Assets.h"

/// Every scene, form, pop-up, template and packaged file of the app, with the file behind it.
std::vector<Asset> Layouts();
