/*
 * Builds the keys under which sheets, music and wall models are requested, and lists the content
 * folder as rows under the same keys. The two sides must agree, or a lookup finds nothing.
 */
#include "WallAssets.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

QString Tools::GetWallComingNoteAsset(const QString& name)
{
    return WallComingAssetRoot + "Notes/" + name + ".json";
}

QString Tools::GetWallComingAudioAsset(const QString& name)
{
    return WallComingAssetRoot + "Music/" + name + ".ogg";
}

QString Tools::GetWallComingWallAsset(const QString& name)
{
    return WallComingAssetRoot + "Walls/" + name + ".prefab";
}

QString WallComing::ContentFolder()
{
    return QCoreApplication::applicationDirPath() + "/content/wall";
}

std::vector<Asset> WallComing::ContentAssets(const QString& folder)
{
    std::vector<Asset> rows;
    const QDir root(folder);
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        if (relative.startsWith("Walls/") && relative.endsWith(".qml")) {
            // Dropping the four characters of ".qml" turns "Walls/Red.qml" into
            // "Walls/Red.prefab", the key GetWallComingWallAsset builds for "Red". A ".qml" file
            // outside Walls/ stays a plain file.
            rows.push_back({AssetKind::Template, Tools::WallComingAssetRoot + relative.chopped(4) + ".prefab", path});
        } else {
            rows.push_back({AssetKind::File, Tools::WallComingAssetRoot + relative, path});
        }
    }
    return rows;
}
