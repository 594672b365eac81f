#pragma once

#include "platform/engine/Assets.h"

#include <QStringList>

/// The framework's test procedures that this build carries, as the build setting KORVATO_TEST_PROCEDURES lists them.
QStringList TestProcedures();

/// The developers' scenes, each opened by its name alone (`korvato-demo --scene NAME`), those of the test procedures
/// only when they are listed. The app's table includes them.
std::vector<Asset> DevScenesLayouts(const QStringList& procedures = TestProcedures());

/// The names of those scenes, in the order of the table.
QStringList DevSceneNames();

/// The test clip of TestVideo: one video in four resolutions, by the lines of its picture, made at build time into
/// content/devscenes beside the executable and found under these keys, those that are there.
inline constexpr int TestVideoLines[] = {360, 480, 720, 1080};
inline const QString TestVideoAssetRoot = QStringLiteral("Assets/Korvato/Devscenes/TestVideo/");
QString TestVideoFolder();
std::vector<Asset> TestVideoAssets(const QString& folder = TestVideoFolder());
