#pragma once

#include "platform/framework/forms/PageState.h"

#include <QQuickPaintedItem>

/// A picture with round corners: that of its `field`, or else the packaged file `source`, on a ground of `color`.
/// It is painted, because masking with a shader draws nothing in the software scene graph.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(ImageState*, field, setField)
    OBSERVABLE(QUrl, source, setSource)
    OBSERVABLE(QColor, color, setColor, Qt::transparent)
    OBSERVABLE(qreal, radius, setRadius)
    /// Fills the item and is cut to it; otherwise all of it shows.
    OBSERVABLE(bool, crop, setCrop, true)

public:
    explicit Picture(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

private:
    void BindField();
    void Repaint();

    QImage m_packaged;
    std::unique_ptr<QObject> m_binding;
};
