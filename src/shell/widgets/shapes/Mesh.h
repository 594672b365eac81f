#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include <array>
#include <vector>

/// Vertices and triangles of a flat drawable, in the element's own space: origin at its pivot, y upward.
struct Mesh {
    struct Vertex {
        QPointF position;
        QPointF uv;
        std::array<quint8, 4> color{};
        bool hasNormal = false; ///< The UI vertex's default normal and tangent, rather than zeros.
    };

    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    /// The covered area, in item coordinates (y downward) of an item of that height whose pivot lies at the origin.
    QPainterPath Outline(QPointF pivotInItem) const;
};

/// The colour as 8-bit channels: each clamped to 0..1, times 255, rounded half to even.
std::array<quint8, 4> VertexColor(const QColor& color);
