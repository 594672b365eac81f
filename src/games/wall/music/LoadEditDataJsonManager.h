#pragma once

#include "EditData.h"

#include <functional>

namespace WallComing {

/// Reads a piece's sheet music from its asset.
class LoadEditDataJsonManager {
public:
    /// The answer comes in a later frame: the sheet to loaded, or the reason to failed, never both. A text that is
    /// not a sheet fails too.
    static void LoadJson(const QString& jsonName, std::function<void(const EditData&)> loaded,
                         std::function<void(const QString& reason)> failed = {});
};

} // namespace WallComing
