#include "DevScenesLayouts.h"

#include "poses/PoseContent.h"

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
    // The pose tools.
    {"SavePhotoSSI", "Korvato/Devscenes/poses/SavePhotoSSIScene.qml"},
    {"StaticPoseMatch", "Korvato/Devscenes/poses/StaticPoseMatchScene.qml"},
    {"DrawPhotoSSI", "Korvato/Devscenes/poses/DrawPhotoSSIScene.qml"},
    {"DrawVideoSSI", "Korvato/Devscenes/poses/DrawVideoSSIScene.qml"},
    {"MotionMatchControl", "Korvato/Devscenes/poses/MotionMatchControlScene.qml"},
};

} // namespace

std::vector<Asset> DevScenesLayouts()
{
    std::vector<Asset> rows;
    for (const DevScene& scene : Scenes)
        rows.push_back({AssetKind::Scene, scene.name, scene.layout});
    // The pose tools: the matcher's row, and the stored poses and reference clip that the build made.
    rows.push_back({AssetKind::Template, "StaticPoseMatchRow", "Korvato/Devscenes/poses/StaticPoseMatchRow.qml"});
    std::ranges::move(DevScenes::ContentAssets(), std::back_inserter(rows));
    return rows;
}

QStringList DevSceneNames()
{
    QStringList names;
    for (const DevScene& scene : Scenes)
        names << scene.name;
    return names;
}
