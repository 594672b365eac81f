#include "DevScenesLayouts.h"

#include <ranges>

namespace {

struct DevScene {
    const char* name;
    const char* layout;
};

// One row for each scene: its name and its layout.
constexpr DevScene Scenes[] = {
    {"CatchExample", "Korvato/Devscenes/engine/CatchExampleScene.qml"},
};

} // namespace

std::vector<Asset> DevScenesLayouts()
{
    std::vector<Asset> rows;
    for (const DevScene& scene : Scenes)
        rows.push_back({AssetKind::Scene, scene.name, scene.layout});
    return rows;
}

QStringList DevSceneNames()
{
    QStringList names;
    for (const DevScene& scene : Scenes)
        names << scene.name;
    return names;
}
