#pragma once

#include <QImage>

class CameraStream;

/// Picture operations of the games' icons and screenshots. Pictures count rows from the top, as QImage does.
namespace TextureExtensions {
/// The camera's latest picture as RGBA, upright; null when it has none.
QImage ToTexture2D(const CameraStream& cameraTexture);
/// The rectangle of the picture with its top left corner at (x, y), in the picture's own format.
QImage SpTexture2D(const QImage& picture, int x, int y, int w, int h);
/// False when there is no picture or it cannot be written.
bool SaveFile(const QImage& picture, const QString& path);
/// Null when the file does not exist or cannot be decoded.
QImage LoadTexture2D(const QString& path);
} // namespace TextureExtensions
