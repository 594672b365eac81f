#pragma once

#include "platform/engine/Assets.h"

#include <QString>

#include <vector>

/// The wall game's asset keys. Its content is made when the app is built, into "content/wall" beside the
/// executable: Notes/PIECE.json, Music/PIECE.ogg, Walls/NAME.qml (the wall models), Sounds/ and Ratings/.
namespace Tools {

inline const QString WallComingAssetRoot = QStringLiteral("Assets/Korvato/WallComing/SheetMusicData/");

QString GetWallComingNoteAsset(const QString& name);
QString GetWallComingAudioAsset(const QString& name);
QString GetWallComingWallAsset(const QString& name);

} // namespace Tools

namespace WallComing {

/// The folder that holds the game's content.
QString ContentFolder();

/// A row for every file of the content: "Assets/Korvato/WallComing/SheetMusicData/" and its path in the folder as the
/// key, the wall models as templates under their ".prefab" keys. A missing folder gives none.
std::vector<Asset> ContentAssets(const QString& folder = ContentFolder());

} // namespace WallComing
