#pragma once

#include "VideoPlayer.h"

#include <QPointer>
#include <QQuickItem>

/// Shows a player's picture, fitted in whole. It draws through an image node, which both scene graphs draw.
class VideoSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoSurface(QQuickItem* parent = nullptr);

    void SetPlayer(VideoPlayer* player);
    VideoPlayer* Player() const { return m_player; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QPointer<VideoPlayer> m_player;
    QMetaObject::Connection m_frames;
    bool m_newFrame = false;
};
