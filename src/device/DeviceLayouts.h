#pragma once

#include "platform/engine/Assets.h"

/// The forms, the pop-ups and the web view's surface of the device layer. The app's table includes them.
std::vector<Asset> DeviceLayouts();
