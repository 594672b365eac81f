#pragma once

#include "Mesh.h"
#include "platform/engine/Observable.h"
#include "platform/framework/forms/PageState.h"

#include <QImage>
#include <QQuickPaintedItem>

/// A drawable whose mesh C++ builds again after each change, filled with its picture or, without one, its colour.
/// It paints, so that both scene graphs draw it.
class MeshItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    OBSERVABLE(QColor, color, setColor, Qt::white)
    OBSERVABLE(QImage, image, setImage)
    /// A page's picture, drawn when set.
    OBSERVABLE(ImageState*, field, setField)

public:
    explicit MeshItem(QQuickItem* parent = nullptr);

    virtual Mesh BuildMesh() const = 0;
    void paint(QPainter* painter) override;

protected:
    /// Marks the mesh for rebuilding.
    void SetVerticesDirty() { update(); }
    /// What it draws when a picture is wanted; none for a plain colour.
    virtual QImage Texture() const { return Picture(); }
    /// The field's picture, or else its own.
    QImage Picture() const;

private:
    std::unique_ptr<QObject> m_fieldWatch;
};
