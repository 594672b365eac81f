#pragma once

#include "VideoPlayer.h"

#include <QPointer>
#include <QQuickItem>

/// Shows a player's picture, fitted in whole. It draws through an image node, which both scene graphs draw.
class VideoSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ Shown WRITE SetShown NOTIFY shownChanged)

public:
    explicit VideoSurface(QQuickItem* parent = nullptr);

    void SetPlayer(VideoPlayer* player);
    VideoPlayer* Player() const { return m_player; }
    /// A surface that is not shown draws nothing, but stays visible, so that what its item carries keeps running.
    bool Shown() const { return m_shown; }
    void SetShown(bool shown);

signals:
    void shownChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QPointer<VideoPlayer> m_player;
    QMetaObject::Connection m_frames;
    bool m_newFrame = false;
    bool m_shown = true;
};
