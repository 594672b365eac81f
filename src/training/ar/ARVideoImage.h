#pragma once

#include "platform/devices/VideoSurface.h"

/// The AR coach: each frame of the AR version holds the coach on its left half and the coach's matte on its right.
/// This surface shows the coach alone, transparent wherever the matte is black, fitted in whole.
class ARVideoImage : public VideoSurface {
    Q_OBJECT
    QML_ELEMENT

public:
    using VideoSurface::VideoSurface;

    /// The coach cut out of a packed frame; a frame narrower than two pixels gives nothing.
    static QImage Unpack(const QImage& packed);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    qint64 m_shownKey = 0;
};
