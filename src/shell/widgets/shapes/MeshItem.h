#pragma once

#include "Mesh.h"
#include "platform/engine/Observable.h"

#include <QImage>
#include <QQuickPaintedItem>

/// A drawable whose mesh C++ builds again after each change, filled with its picture or, without one, its colour.
/// It paints, so that both scene graphs draw it.
class MeshItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    OBSERVABLE(QColor, color, setColor, Qt::white)
    OBSERVABLE(QImage, image, setImage)

public:
    explicit MeshItem(QQuickItem* parent = nullptr);

    virtual Mesh BuildMesh() const = 0;
    void paint(QPainter* painter) override;

protected:
    /// Marks the mesh for rebuilding.
    void SetVerticesDirty() { update(); }
    /// What it draws when a picture is wanted and none is set.
    virtual QImage Texture() const { return image(); }
};
