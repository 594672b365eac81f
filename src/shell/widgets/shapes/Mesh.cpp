/*
 * Turns a triangle mesh into a painter path that can be filled or used as a clip, and a colour
 * into four bytes.
 */
#include "Mesh.h"

#include <cmath>

QPainterPath Mesh::Outline(QPointF pivotInItem) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const auto toItem = [&](int index) {
        const QPointF& p = vertices.at(std::size_t(index)).position;
        // Mesh space has y upward and item space y downward, hence the minus: with the pivot at
        // (50, 20), a vertex at (10, 5) lands on (60, 15).
        return QPointF(pivotInItem.x() + p.x(), pivotInItem.y() - p.y());
    };
    for (const auto& [a, b, c] : triangles) {
        // Wound the same way, so that the winding rule joins them without seams.
        QPolygonF triangle{toItem(a), toItem(b), toItem(c)};
        const QPointF u = triangle[1] - triangle[0], v = triangle[2] - triangle[0];
        // The sign of this cross product tells which way the triangle turns; swapping two corners
        // reverses that and leaves the area as it was.
        if (u.x() * v.y() - u.y() * v.x() < 0)
            std::swap(triangle[1], triangle[2]);
        path.addPolygon(triangle);
        path.closeSubpath();
    }
    return path;
}

std::array<quint8, 4> VertexColor(const QColor& color)
{
    const auto channel = [](float value) { return quint8(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return {channel(color.redF()), channel(color.greenF()), channel(color.blueF()), channel(color.alphaF())};
}
