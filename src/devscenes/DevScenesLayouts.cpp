#include "DevScenesLayouts.h"

#include "poses/PoseContent.h"

#include <QCoreApplication>
#include <QFile>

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

    // The device and bridge panels, the players, the web view and the chart.
    {"BlueUI", "Korvato/Devscenes/devices/BlueUIScene.qml"},
    {"CallAndroidTest", "Korvato/Devscenes/devices/CallAndroidTestScene.qml"},
    {"test2333", "Korvato/Devscenes/devices/Test2333Scene.qml"},
    {"TestSetHeader", "Korvato/Devscenes/devices/TestSetHeaderScene.qml"},
    {"TestVideo", "Korvato/Devscenes/media/TestVideoScene.qml"},
    {"SetPlayURL", "Korvato/Devscenes/media/SetPlayURLScene.qml"},
    {"WebTest", "Korvato/Devscenes/media/WebTestScene.qml"},
    {"RandomLineData", "Korvato/Devscenes/charts/RandomLineDataScene.qml"},
};

// The framework's test procedures, each the entrance of a scene that exists only when the build lists it
// (KORVATO_TEST_PROCEDURES).
constexpr DevScene ProcedureScenes[] = {
    {"TestProcedureMyMessage", "Korvato/Devscenes/procedures/TestProcedureMyMessageScene.qml"},
    {"TestProcedureMypage", "Korvato/Devscenes/procedures/TestProcedureMypageScene.qml"},
};

std::vector<DevScene> AllScenes(const QStringList& listed)
{
    std::vector<DevScene> scenes(std::begin(Scenes), std::end(Scenes));
    for (const DevScene& scene : ProcedureScenes) {
        if (listed.contains(scene.name))
            scenes.push_back(scene);
    }
    return scenes;
}

} // namespace

QStringList TestProcedures()
{
    return QString(KORVATO_TEST_PROCEDURES).split(',', Qt::SkipEmptyParts);
}

QString TestVideoFolder()
{
    return QCoreApplication::applicationDirPath() + "/content/devscenes";
}

std::vector<Asset> TestVideoAssets(const QString& folder)
{
    // A build without the demo's content has no clips, and no rows for them.
    std::vector<Asset> rows;
    for (const int lines : TestVideoLines) {
        const QString path = folder + QString("/TestVideo-%1.mp4").arg(lines);
        if (QFile::exists(path))
            rows.push_back({AssetKind::File, TestVideoAssetRoot + QString::number(lines) + ".mp4", path});
    }
    return rows;
}

std::vector<Asset> DevScenesLayouts(const QStringList& procedures)
{
    std::vector<Asset> rows;
    for (const DevScene& scene : AllScenes(procedures))
        rows.push_back({AssetKind::Scene, scene.name, scene.layout});
    // The pose tools: the matcher's row, and the stored poses and reference clip that the build made.
    rows.push_back({AssetKind::Template, "StaticPoseMatchRow", "Korvato/Devscenes/poses/StaticPoseMatchRow.qml"});
    std::ranges::move(DevScenes::ContentAssets(), std::back_inserter(rows));
    std::ranges::move(TestVideoAssets(), std::back_inserter(rows));
    return rows;
}

QStringList DevSceneNames()
{
    QStringList names;
    for (const DevScene& scene : AllScenes(TestProcedures()))
        names << scene.name;
    return names;
}
