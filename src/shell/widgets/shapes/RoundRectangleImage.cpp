/*
 * Builds a rounded rectangle as a fan of triangles around its centre. The setters emit meshChanged
 * only when the stored value differs, which schedules a repaint and so a new BuildMesh(). The fill
 * share decides how many rim points the fan reaches.
 */
#include "RoundRectangleImage.h"

#include <cmath>
#include <numbers>

RoundRectangleImage::RoundRectangleImage(QQuickItem* parent)
    : MeshItem(parent)
{
    connect(this, &RoundRectangleImage::meshChanged, this, &RoundRectangleImage::SetVerticesDirty);
}

void RoundRectangleImage::setSegements(int segements)
{
    if (std::exchange(m_segements, segements) != segements)
        emit meshChanged();
}

void RoundRectangleImage::setRoundRectangleRadius(int radius)
{
    if (std::exchange(m_radius, radius) != radius)
        emit meshChanged();
}

void RoundRectangleImage::setFillPercent(float share)
{
    // NaN has to be caught first: clamp would let it through, and as it never equals itself, each
    // later call would signal a change.
    share = std::isnan(share) ? 0 : std::clamp(share, 0.0f, 1.0f);
    if (std::exchange(m_fillPercent, share) != share)
        emit meshChanged();
}

Mesh RoundRectangleImage::BuildMesh() const
{
    Mesh mesh;
    const double w = width(), h = height();
    // Nothing to draw, and the texture scale below would divide by zero.
    if (w <= 0 || h <= 0)
        return mesh;
    const auto color = VertexColor(this->color());
    // The pivot is the centre, so the rectangle's centre lies at the origin.
    // A picture covers the whole rectangle; without one every texture coordinate is zero.
    const QPointF uvMin(0, 0);
    const QPointF uvMax = Picture().isNull() ? QPointF(0, 0) : QPointF(1, 1);
    const QPointF uvCentre = (uvMin + uvMax) / 2;
    const QPointF uvPerUnit((uvMax.x() - uvMin.x()) / w, (uvMax.y() - uvMin.y()) / h);
    const auto add = [&](QPointF p) {
        mesh.vertices.push_back(
            {p, {uvCentre.x() + p.x() * uvPerUnit.x(), uvCentre.y() + p.y() * uvPerUnit.y()}, color});
    };
    // Vertex 0 is the hub of the fan, so the rim points count from 1.
    add({0, 0});

    const int segments = std::max(0, m_segements);
    const double r = m_radius;
    // With no segments this step is never added to the angle, since the loop below adds it only
    // between two points of a corner.
    const double step = 2 * std::numbers::pi / (4.0 * segments);
    double angle = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int j = 0; j <= segments; ++j) {
            const double c = std::cos(angle), s = std::sin(angle);
            // Each arc's centre lies one radius inside both edges. For a 100 by 60 item with
            // radius 10, corner 0 at angle 0 gives (50, 20), the upper end of the right edge.
            switch (corner) {
            case 0: add({w / 2 + r * (c - 1), h / 2 + r * (s - 1)}); break;
            case 1: add({r * (c + 1) - w / 2, r * (s - 1) + h / 2}); break;
            case 2: add({r * (c + 1) - w / 2, r * (s + 1) - h / 2}); break;
            default: add({r * (c - 1) + w / 2, r * (s + 1) - h / 2}); break;
            }
            if (j < segments)
                angle += step;
        }
    }

    const int rim = 4 * segments + 4;
    // The share counts rim points, not angle or length. Ten segments give 44 points; a share of
    // 0.5 reaches 22 of them, which makes 21 triangles. Fewer than two points give none, and
    // nothing is painted.
    const int drawn = int(m_fillPercent * float(rim));
    for (int i = 1; i < drawn; ++i)
        mesh.triangles.push_back({i, 0, i + 1});
    // Only a full share joins the last rim point back to the first.
    if (m_fillPercent == 1)
        mesh.triangles.push_back({drawn, 0, 1});
    return mesh;
}
