#pragma once

#include "platform/detector/Landmarks.h"
#include "platform/engine/Routine.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>

class CameraStream;

/// The players' face icons, cut from the camera picture during a game and kept as a PNG file per player name, and
/// the screenshot that the game's summary shows. The delayed captures run on the persistent routine host, so they
/// outlive the game's scene.
class IconManager {
public:
    static constexpr float IconDelay = 5;

    static QString IconDir();
    /// The player's icon file. A name that would lead out of the folder is made harmless.
    static QString IconPath(const QString& playerName);
    /// The latest screenshot; null before the first.
    static const QImage& LastScreen() { return s_lastScreen; }

    /// Null, with a log line, when the name is empty or there is no icon of that name.
    static QImage GetIcon(const QString& playerName);
    static void SaveIcon(const QString& playerName, const QImage& picture);
    /// Cuts the player's face from the camera picture after IconDelay seconds.
    static void SaveIcon(const QString& playerName);
    static Routine DelaySaveIcon_v2(QString playerName, float delay);
    /// Saves the whole camera picture as the icon after the delay.
    static Routine DelaySaveIcon(QString playerName, float delay);
    static void CapScreen();
    static void CapScreen(float delay);

    /// The face's square round the nose, as wide as twice the distance of the ears, cut to the picture; none when
    /// nothing of it lies in the picture. Pictures and landmarks count rows from the top; neither is mirrored.
    static std::optional<QRect> FaceRect(QSize picture, const NormalizedLandmarkList& landmarks);
    /// Saves the face of the picture, or the whole picture when there are no landmarks.
    static void SaveFace(const QString& playerName, const QImage& picture,
                         const std::optional<NormalizedLandmarkList>& landmarks);
    /// The camera picture of the pose service while it plays; null otherwise.
    static const CameraStream* PlayingCamera();

private:
    static Routine DelayCapScreen(float delay);

    static inline QImage s_lastScreen;
};
