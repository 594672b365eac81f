/*
 * Draws the player's latest frame as a textured node of the Qt Quick scene graph. New frames,
 * another player and a change of visibility set m_newFrame and ask for an update; updatePaintNode
 * then uploads the texture once and clears the flag.
 */
#include "VideoSurface.h"

#include <QQuickWindow>
#include <QSGImageNode>

VideoSurface::VideoSurface(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void VideoSurface::SetPlayer(VideoPlayer* player)
{
    disconnect(m_frames);
    m_player = player;
    if (player) {
        m_frames = connect(player, &VideoPlayer::FrameChanged, this, [this] {
            m_newFrame = true;
            update();
        });
    }
    m_newFrame = true;
    update();
}

void VideoSurface::SetShown(bool shown)
{
    if (std::exchange(m_shown, shown) == shown)
        return;
    emit shownChanged();
    m_newFrame = true;
    update();
}

QSGNode* VideoSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QImage frame = m_player && m_shown ? m_player->Frame() : QImage();
    if (frame.isNull() || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // A fresh node has no texture, so one must be made even if this frame was uploaded before.
        m_newFrame = true;
    }
    if (std::exchange(m_newFrame, false))
        node->setTexture(window()->createTextureFromImage(frame));
    // A 1920 by 1080 frame in an 800 by 800 item becomes 800 by 450, placed 175 from the top.
    const QSizeF fitted = QSizeF(frame.size()).scaled(size(), Qt::KeepAspectRatio);
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    node->setFiltering(QSGTexture::Linear);
    return node;
}
