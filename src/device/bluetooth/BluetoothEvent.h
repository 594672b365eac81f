#pragma once

#include "platform/engine/Event.h"

/// Handlers of one event of the belt service.
template <typename... Arguments>
using BluetoothEvent = Event<Arguments...>;
