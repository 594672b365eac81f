/*
 * Builds a rectangle whose four corners each have their own radius, stored as a share of the
 * smaller side or in units. A changed texture, segment count, mode or radius emits meshChanged,
 * which schedules a repaint and sets the implicit size again from the main texture. BuildMesh()
 * then brings the radii into range and lays a triangle fan around the centre.
 */
#include "RoundedRectangle.h"

#include <cmath>
#include <numbers>

RoundedRectangle::RoundedRectangle(QQuickItem* parent)
    : MeshItem(parent)
{
    connect(this, &RoundedRectangle::meshChanged, this, &RoundedRectangle::SetVerticesDirty);
    connect(this, &RoundedRectangle::meshChanged, this,
            [this] { setImplicitSize(MainTexture().width(), MainTexture().height()); });
    setImplicitSize(MainTexture().width(), MainTexture().height());
}

QImage RoundedRectangle::MainTexture() const
{
    if (!Texture().isNull())
        return Texture();
    // A single white pixel stands in, so without a texture the implicit size is 1 by 1 rather than
    // empty.
    QImage white(1, 1, QImage::Format_ARGB32);
    white.fill(Qt::white);
    return white;
}

void RoundedRectangle::SetTexture(const QImage& texture)
{
    if (texture == m_texture)
        return;
    m_texture = texture;
    emit meshChanged();
}

void RoundedRectangle::SetSegments(int segments)
{
    if (std::exchange(m_segments, segments) != segments)
        emit meshChanged();
}

void RoundedRectangle::SetNormalized(bool normalized)
{
    if (normalized == m_normalized)
        return;
    // The conversion uses the size at the moment of the call. On a 200 by 100 item a share of 0.25
    // becomes 25 units, and 25 units become 0.25 again. With a zero side the radii end up as 0 in
    // either direction.
    const float m = float(std::min(width(), height()));
    for (float& radius : m_radii) {
        if (!normalized)
            radius *= m;
        else
            radius = m == 0 ? 0 : std::clamp(radius / m, 0.0f, 0.5f);
    }
    m_normalized = normalized;
    emit meshChanged();
}

QVector4D RoundedRectangle::CornerRadii() const
{
    return {m_radii[UpperLeft], m_radii[UpperRight], m_radii[LowerLeft], m_radii[LowerRight]};
}

void RoundedRectangle::SetCornerRadii(const QVector4D& radii)
{
    // All four corners are stored before the one signal, so listeners never see a half-changed
    // set.
    bool changed = false;
    for (int corner = 0; corner < 4; ++corner) {
        if (m_radii[corner] != radii[corner]) {
            m_radii[corner] = radii[corner];
            changed = true;
        }
    }
    if (changed)
        emit meshChanged();
}

void RoundedRectangle::SetRadius(Corner corner, float radius)
{
    if (std::exchange(m_radii[corner], radius) != radius)
        emit meshChanged();
}

void RoundedRectangle::SetNativeSize()
{
    const QImage texture = MainTexture();
    // The resize comes first because the centring below reads the new width and height: a texture
    // 100 wide in a parent 300 wide gets x = 100.
    setSize(QSizeF(texture.size()));
    if (QQuickItem* const parent = parentItem()) {
        setX((parent->width() - width()) / 2);
        setY((parent->height() - height()) / 2);
    }
}

Mesh RoundedRectangle::BuildMesh() const
{
    Mesh mesh;
    const double w = width(), h = height();
    if (w <= 0 || h <= 0)
        return mesh;
    const auto color = VertexColor(this->color());
    const double xMin = -w / 2, yMin = -h / 2;
    const auto uv = [&](QPointF p) {
        // Coordinates run from 0 at the left and bottom edges to 1 at the right and top; the clamp
        // takes off rounding errors at the rim.
        return QPointF(std::clamp((p.x() - xMin) / w, 0.0, 1.0), std::clamp((p.y() - yMin) / h, 0.0, 1.0));
    };
    const auto add = [&](QPointF p) { mesh.vertices.push_back({p, uv(p), color, true}); };

    // Without any rounding, two triangles over four vertices are enough.
    if (std::ranges::all_of(m_radii, [](float radius) { return radius == 0; })) {
        for (const QPointF corner :
             {QPointF(xMin, yMin), QPointF(xMin, -yMin), QPointF(-xMin, -yMin), QPointF(-xMin, yMin)})
            add(corner);
        mesh.triangles = {{0, 1, 2}, {2, 3, 0}};
        return mesh;
    }

    const double m = std::min(w, h);
    std::array<double, 4> used{};
    for (int corner = 0; corner < 4; ++corner) {
        // A reference into the mutable array, so the corrected radius is written back from this
        // const method, without a signal.
        float& stored = m_radii[corner];
        double share;
        if (m_normalized) {
            stored = std::clamp(stored, 0.0f, 0.5f);
            share = stored;
        } else {
            // Here only negative values are corrected in storage; the upper limit applies to the
            // drawing alone. A radius of 80 on a smaller side of 100 is drawn as 50 but stays 80,
            // and takes effect in full once the item is large enough.
            stored = std::max(stored, 0.0f);
            share = std::clamp(stored / m, 0.0, 0.5);
        }
        used[corner] = share * m;
    }

    add({0, 0});
    const int segments = std::max(0, m_segments);
    const double step = segments == 0 ? 0 : 2 * std::numbers::pi / (4.0 * segments);
    // The rim runs counter-clockwise from the upper right, which is not the order in which the
    // radii are stored.
    const Corner order[] = {UpperRight, UpperLeft, LowerLeft, LowerRight};
    for (int k = 0; k < 4; ++k) {
        const double r = used[order[k]];
        for (int j = 0; j <= segments; ++j) {
            // Each corner starts at the angle where the previous one ended: with 16 segments,
            // corner 1 begins at step 16, which is 90 degrees. A corner of radius 0 puts all its
            // points on one spot, so the vertex count stays the same.
            const double angle = step * (k * segments + j);
            const double c = r * std::cos(angle), s = r * std::sin(angle);
            switch (k) {
            case 0: add({w / 2 - r + c, h / 2 - r + s}); break;
            case 1: add({c - (w / 2 - r), s + (h / 2 - r)}); break;
            case 2: add({c - (w / 2 - r), s - (h / 2 - r)}); break;
            default: add({c + (w / 2 - r), s - (h / 2 - r)}); break;
            }
        }
    }
    const int last = 4 * segments + 4;
    for (int i = 1; i < last; ++i)
        mesh.triangles.push_back({0, i + 1, i});
    // Closes the fan between the last rim point and the first, wound like the others.
    mesh.triangles.push_back({0, 1, last});
    return mesh;
}
