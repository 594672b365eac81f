/*
 * Draws video frames whose left half is colour and whose right half is transparency. On each paint
 * the current frame is fetched, unpacked into one premultiplied image if it is new, and placed in
 * the middle of the item.
 */
#include "ARVideoImage.h"

#include <algorithm>

#include <QQuickWindow>
#include <QSGImageNode>

QImage ARVideoImage::Unpack(const QImage& packed)
{
    // Integer division: a frame 1921 wide gives halves of 960, and its last column is ignored.
    const int width = packed.width() / 2, height = packed.height();
    if (width < 1 || height < 1)
        return {};
    // Both images need 32 bits per pixel for their scan lines to be read as QRgb.
    const QImage source = packed.convertToFormat(QImage::Format_RGB32);
    QImage coach(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const auto* colour = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const QRgb* matte = colour + width;
        auto* out = reinterpret_cast<QRgb*>(coach.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Premultiplied colours may not exceed their alpha: red 200 under a matte of 120 is
            // stored as 120.
            const int alpha = qGreen(matte[x]);
            // The coach was laid on black, so its colours are already weighted by the matte; a channel above the
            // matte (the video's noise) is held to it, so that no edge glows.
            out[x] = qRgba(std::min(qRed(colour[x]), alpha), std::min(qGreen(colour[x]), alpha),
                           std::min(qBlue(colour[x]), alpha), alpha);
        }
    }
    return coach;
}

QSGNode* ARVideoImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QImage frame = Player() && Shown() ? Player()->Frame() : QImage();
    if (frame.width() < 2 || !window()) {
        delete old;
        m_shownKey = 0;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // Zeroing the key makes a new node upload its texture even if the frame is unchanged.
        m_shownKey = 0;
    }
    const QSize coachSize(frame.width() / 2, frame.height());
    // A repaint with the same frame, such as after a resize, skips the unpacking and upload and
    // only updates the rectangle.
    if (frame.cacheKey() != m_shownKey) {
        m_shownKey = frame.cacheKey();
        node->setTexture(window()->createTextureFromImage(Unpack(frame)));
    }
    // A 1920 by 1080 frame holds a 960 by 1080 coach; in a 1000 by 540 item it becomes 480 by 540,
    // with 260 free on either side.
    const QSizeF fitted = QSizeF(coachSize).scaled(size(), Qt::KeepAspectRatio);
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    node->setFiltering(QSGTexture::Linear);
    return node;
}
