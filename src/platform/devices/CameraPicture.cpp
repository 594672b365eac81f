#include "CameraPicture.h"

#include <QPainter>
#include <QScopeGuard>
#include <QVideoFrame>

#include <algorithm>
#include <cstring>

namespace {

/// One pixel of studio-range YUV (BT.601), as cameras send it, in whole numbers.
inline void PutPixel(uchar* out, int y, int u, int v)
{
    const int c = 298 * (y - 16) + 128;
    const int d = u - 128;
    const int e = v - 128;
    out[0] = uchar(std::clamp((c + 409 * e) >> 8, 0, 255));
    out[1] = uchar(std::clamp((c - 100 * d - 208 * e) >> 8, 0, 255));
    out[2] = uchar(std::clamp((c + 516 * d) >> 8, 0, 255));
    out[3] = 255;
}

/// Two pixels in four bytes; `order` gives the places of Y0, U, Y1 and V.
void FromPacked(const QVideoFrame& frame, QImage& picture, const int (&order)[4])
{
    const int width = picture.width();
    for (int row = 0; row < picture.height(); ++row) {
        const uchar* in = frame.bits(0) + qsizetype(row) * frame.bytesPerLine(0);
        uchar* out = picture.scanLine(row);
        for (int x = 0; x + 1 < width; x += 2, in += 4, out += 8) {
            PutPixel(out, in[order[0]], in[order[1]], in[order[3]]);
            PutPixel(out + 4, in[order[2]], in[order[1]], in[order[3]]);
        }
    }
}

/// A plane of Y, and colour at half the size in both directions: one plane of U and V in turn, or one of each.
void FromPlanar(const QVideoFrame& frame, QImage& picture, bool interleaved)
{
    for (int row = 0; row < picture.height(); ++row) {
        const uchar* luma = frame.bits(0) + qsizetype(row) * frame.bytesPerLine(0);
        const uchar* u = frame.bits(1) + qsizetype(row / 2) * frame.bytesPerLine(1);
        const uchar* v = interleaved ? u + 1 : frame.bits(2) + qsizetype(row / 2) * frame.bytesPerLine(2);
        const int step = interleaved ? 2 : 1;
        uchar* out = picture.scanLine(row);
        for (int x = 0; x < picture.width(); ++x, out += 4)
            PutPixel(out, luma[x], u[(x / 2) * step], v[(x / 2) * step]);
    }
}

} // namespace

bool CopyCameraPicture(const QVideoFrame& source, QImage& picture)
{
    QVideoFrame frame = source;
    const QSize size = frame.size();
    if (size.isEmpty() || !frame.map(QVideoFrame::ReadOnly))
        return false;
    auto unmap = qScopeGuard([&frame] { frame.unmap(); });
    if (picture.size() != size || picture.format() != QImage::Format_RGBX8888)
        picture = QImage(size, QImage::Format_RGBX8888);

    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUYV: FromPacked(frame, picture, {0, 1, 2, 3}); return true;
    case QVideoFrameFormat::Format_UYVY: FromPacked(frame, picture, {1, 0, 3, 2}); return true;
    case QVideoFrameFormat::Format_NV12: FromPlanar(frame, picture, true); return true;
    case QVideoFrameFormat::Format_YUV420P: FromPlanar(frame, picture, false); return true;
    default: break;
    }
    // A camera's fourth byte means nothing: read as alpha, it would darken the picture.
    QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied)
        format = QImage::Format_RGB32;
    else if (format == QImage::Format_RGBA8888 || format == QImage::Format_RGBA8888_Premultiplied)
        format = QImage::Format_RGBX8888;
    if (format != QImage::Format_Invalid) {
        // The frame's own memory, seen as a picture: it is read once, into the reused one.
        const QImage mapped(frame.bits(0), size.width(), size.height(), frame.bytesPerLine(0), format);
        if (format == QImage::Format_RGBX8888) {
            for (int row = 0; row < size.height(); ++row)
                std::memcpy(picture.scanLine(row), mapped.constScanLine(row), std::size_t(size.width()) * 4);
        } else {
            QPainter painter(&picture);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, mapped);
        }
        return true;
    }
    unmap.dismiss();
    frame.unmap();
    const QImage converted = source.toImage().convertToFormat(QImage::Format_RGBX8888);
    if (converted.isNull())
        return false;
    picture = converted;
    return true;
}
