#pragma once

#include <QImage>

class QVideoFrame;

/// Puts a camera frame into a picture of four bytes to a pixel (R, G, B and one that is ignored). The picture is
/// reused: memory is taken only when the size changes. The camera's usual packed and planar YUV layouts and every
/// RGB layout are converted here; anything else, a compressed picture for one, goes through Qt's own conversion.
/// False, and the picture as it was, for a frame that cannot be read.
bool CopyCameraPicture(const QVideoFrame& frame, QImage& picture);
