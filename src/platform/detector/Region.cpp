#include "Region.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

/// The margin that the landmark model was trained with. With another, tracking drifts off.
constexpr float BodyMargin = 1.25f;

/// A pixel's channels, 16 bits apart in the order R, B, G, A, so that one multiplication weighs them all.
using WidePixel = quint64;
constexpr WidePixel Channels = 0x00ff00ff00ff00ff;
constexpr WidePixel EveryOtherChannel = 0x0000ffff0000ffff;

WidePixel Widen(const uchar* rgba)
{
    const quint64 pixel = qFromLittleEndian<quint32>(rgba);
    return (pixel | pixel << 24) & Channels;
}

/// The share of b runs from 0 to 256. The result is 256 times too large.
WidePixel Mix(WidePixel a, WidePixel b, quint64 share)
{
    return a * (256 - share) + b * share;
}

/// A coordinate with 24 bits after the point.
qint64 Fixed(float pixels)
{
    return std::llround(double(pixels) * (1 << 24));
}
/// Only the first 8 of those bits weigh a pixel; adding this rounds them.
constexpr qint64 HalfShare = 1 << 15;

} // namespace

Region Region::Around(QSize picture)
{
    const QVector2D size(float(picture.width()), float(picture.height()));
    return {size / 2, {std::max(size.x(), size.y()), 0}};
}

Region Region::OfBody(QVector2D center, QVector2D tip)
{
    const QVector2D up = (tip - center) * 2 * BodyMargin;
    return {center, {-up.y(), up.x()}};
}

QVector2D Region::ToPicture(QVector2D point) const
{
    const QVector2D down(-right.y(), right.x());
    return center + right * (point.x() - 0.5f) + down * (point.y() - 0.5f);
}

void Region::Sample(const QImage& picture, Border border, int size, float black, std::span<float> tensor) const
{
    const float gain = (1 - black) / (255 * 256 * 256);
    const auto level = [=](WidePixel channel) { return black + gain * float(qint32(channel)); };
    const uchar* const pixels = picture.constBits();
    const qsizetype stride = picture.bytesPerLine();
    const qint64 lastColumn = picture.width() - 1;
    const qint64 lastRow = picture.height() - 1;
    const auto anywhere = [&](qint64 column, qint64 row) {
        const qint64 x = std::clamp<qint64>(column, 0, lastColumn);
        const qint64 y = std::clamp<qint64>(row, 0, lastRow);
        return border == Border::Black && (x != column || y != row) ? 0 : Widen(pixels + y * stride + x * 4);
    };

    const float pitch = 1 / float(size);
    const qint64 stepX = Fixed(right.x() * pitch);
    const qint64 stepY = Fixed(right.y() * pitch);
    float* out = tensor.data();
    for (int line = 0; line < size; ++line) {
        // Pixels have their centres at +0.5.
        const QVector2D start = ToPicture(QVector2D(0.5f, float(line) + 0.5f) * pitch) - QVector2D(0.5f, 0.5f);
        qint64 x = Fixed(start.x()) + HalfShare;
        qint64 y = Fixed(start.y()) + HalfShare;
        for (int i = 0; i < size; ++i, x += stepX, y += stepY) {
            const qint64 column = x >> 24;
            const qint64 row = y >> 24;
            const quint64 across = x >> 16 & 0xff;
            WidePixel above, below;
            if (quint64(column) < quint64(lastColumn) && quint64(row) < quint64(lastRow)) {
                const uchar* const corner = pixels + row * stride + column * 4;
                above = Mix(Widen(corner), Widen(corner + 4), across);
                below = Mix(Widen(corner + stride), Widen(corner + stride + 4), across);
            } else {
                above = Mix(anywhere(column, row), anywhere(column + 1, row), across);
                below = Mix(anywhere(column, row + 1), anywhere(column + 1, row + 1), across);
            }
            // The second step needs 32 bits for a channel.
            const quint64 down = y >> 16 & 0xff;
            const WidePixel redGreen = Mix(above & EveryOtherChannel, below & EveryOtherChannel, down);
            const WidePixel blue = Mix(above >> 16 & 0xffff, below >> 16 & 0xffff, down);
            *out++ = level(redGreen);
            *out++ = level(redGreen >> 32);
            *out++ = level(blue);
        }
    }
}
