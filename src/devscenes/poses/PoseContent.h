#pragma once

#include "platform/engine/Assets.h"

#include <QString>
#include <vector>

/// The pose tools' content. The build makes it into "content/devscenes" beside the executable: Poses/NAME.txt (stored
/// poses) and ssi.data (a reference clip). Captures go to its folder PhotoSSI, which a development machine may write.
namespace DevScenes {

inline const QString PoseAssetRoot = QStringLiteral("Assets/Korvato/Devscenes/");

QString ContentFolder();
/// Where the capture tool writes, and where the matcher and the viewer look for captures: the folder PhotoSSI of the
/// content, unless another was set (empty: that one again).
QString CaptureFolder();
void SetCaptureFolder(const QString& folder);

/// A row for each file that the build made: the root above and its path in the folder as the key. A missing folder
/// gives none. Captures are not among them: they are looked for each time a scene wants them.
std::vector<Asset> ContentAssets(const QString& folder = ContentFolder());

struct StoredPose {
    QString name;  ///< The stance, or the capture's file name less its extension.
    QString asset; ///< Its key in the asset table.
    bool capture = false;
};

/// The captures of the folder, newest first, then the stored poses that the build made, by name. Each capture found
/// becomes a text asset of its own, "PhotoSSI/" and its file name below the root.
std::vector<StoredPose> StoredPoses(const QString& captureFolder);

/// The text of a file asset; none when there is no such asset or it cannot be read.
std::optional<QByteArray> ReadAsset(const QString& asset);

} // namespace DevScenes
