/*
 * Finds the pose tools' files and gives them keys in the asset table. ContentAssets makes rows for
 * what the build made, while StoredPoses looks for captures afresh on each call, adds their rows
 * itself and merges them with the stored poses already in the table. ReadAsset then reads either
 * kind by its key.
 */
#include "PoseContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace DevScenes {

namespace {

const QString StoredFolder = QStringLiteral("Poses/");
const QString CapturePrefix = QStringLiteral("PhotoSSI_");

QString& CaptureFolderSet()
{
    // Made at the first call, so it is ready even for code that runs during static initialisation.
    // Empty stands for the default folder.
    static QString folder;
    return folder;
}

/// The file time in a capture's name, which orders captures by when they were taken.
qint64 FileTimeOf(const QString& name)
{
    // Compared as a number, since as text "9" would come after "10". A name whose rest is not a
    // number gives 0.
    return name.mid(CapturePrefix.size()).toLongLong();
}

} // namespace

QString ContentFolder()
{
    return QCoreApplication::applicationDirPath() + "/content/devscenes";
}

QString CaptureFolder()
{
    return CaptureFolderSet().isEmpty() ? ContentFolder() + "/PhotoSSI" : CaptureFolderSet();
}

void SetCaptureFolder(const QString& folder)
{
    CaptureFolderSet() = folder;
}

std::vector<Asset> ContentAssets(const QString& folder)
{
    std::vector<Asset> rows;
    const QDir root(folder);
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        // Paths here are relative to the folder, so this leaves out its own PhotoSSI subfolder,
        // whose files StoredPoses adds.
        if (!relative.startsWith("PhotoSSI/"))
            rows.push_back({AssetKind::File, PoseAssetRoot + relative, path});
    }
    return rows;
}

std::vector<StoredPose> StoredPoses(const QString& captureFolder)
{
    std::vector<StoredPose> captures;
    std::vector<Asset> rows;
    for (const QFileInfo& file : QDir(captureFolder).entryInfoList({CapturePrefix + "*.txt"}, QDir::Files)) {
        const QString asset = PoseAssetRoot + "PhotoSSI/" + file.fileName();
        rows.push_back({AssetKind::File, asset, file.absoluteFilePath()});
        captures.push_back({file.completeBaseName(), asset, true});
    }
    // Needed before the captures are returned, because ReadAsset finds a file only through the
    // table.
    Assets::Instance().Add(rows);
    std::ranges::sort(captures, std::greater{}, [](const StoredPose& pose) { return FileTimeOf(pose.name); });

    std::vector<StoredPose> stored;
    for (const QString& asset : Assets::Instance().Names(AssetKind::File)) {
        // Captures have "PhotoSSI/" after the root, not "Poses/", so they are not listed twice. A
        // key that ends in "Poses/Tree.txt" gets the name "Tree", the 4 characters chopped being
        // ".txt".
        if (asset.startsWith(PoseAssetRoot + StoredFolder) && asset.endsWith(".txt"))
            stored.push_back({asset.mid(PoseAssetRoot.size() + StoredFolder.size()).chopped(4), asset});
    }
    std::ranges::sort(stored, {}, &StoredPose::name);
    captures.insert(captures.end(), stored.begin(), stored.end());
    return captures;
}

std::optional<QByteArray> ReadAsset(const QString& asset)
{
    const QString path = Assets::Instance().Path(AssetKind::File, asset);
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace DevScenes
