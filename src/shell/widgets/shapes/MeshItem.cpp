/*
 * Paints the mesh that a subclass builds. A changed colour, image or field only schedules a
 * repaint; paint() then builds the mesh afresh, takes its outline and fills that with the texture
 * or, without one, with the colour. No mesh is kept between paints.
 */
#include "MeshItem.h"

#include <QPainter>

MeshItem::MeshItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    for (auto changed : {&MeshItem::colorChanged, &MeshItem::imageChanged})
        connect(this, changed, this, &MeshItem::SetVerticesDirty);
    connect(this, &MeshItem::fieldChanged, this, [this] {
        // Deleting the old watch object drops the connection to the previous field, whose later
        // pictures would otherwise still cause repaints.
        m_fieldWatch.reset(new QObject);
        if (field())
            connect(field(), &ImageState::imageChanged, m_fieldWatch.get(), [this] { SetVerticesDirty(); });
        SetVerticesDirty();
    });
}

QImage MeshItem::Picture() const
{
    return field() && !field()->image().isNull() ? field()->image() : image();
}

void MeshItem::paint(QPainter* painter)
{
    const Mesh mesh = BuildMesh();
    // This return also covers front() below, which needs at least one vertex.
    if (mesh.triangles.empty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPainterPath outline = mesh.Outline({width() / 2, height() / 2});
    const QImage texture = Texture();
    const auto& [red, green, blue, alpha] = mesh.vertices.front().color;
    if (texture.isNull()) {
        painter->fillPath(outline, QColor(red, green, blue, alpha));
        return;
    }
    // The image spans the whole item, so the clip gives it its shape. Of the vertex colour only
    // alpha counts here: 128 gives an opacity of about 0.5.
    painter->setClipPath(outline);
    painter->setOpacity(alpha / 255.0);
    painter->drawImage(boundingRect(), texture);
}
