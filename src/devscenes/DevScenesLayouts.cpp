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
    // The small engine demos.
    {"DrawLine", "Korvato/Devscenes/engine/DrawLineScene.qml"},
    {"EditorTest", "Korvato/Devscenes/engine/EditorTestScene.qml"},
    {"ExampleClass", "Korvato/Devscenes/engine/ExampleClassScene.qml"},
    {"HandCreate", "Korvato/Devscenes/engine/HandCreateScene.qml"},
    {"MeshTest", "Korvato/Devscenes/engine/MeshTestScene.qml"},
    {"Test", "Korvato/Devscenes/engine/TestScene.qml"},
    {"testRect", "Korvato/Devscenes/engine/TestRectScene.qml"},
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
