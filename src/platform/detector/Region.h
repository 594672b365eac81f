#pragma once

#include <QImage>
#include <QVector2D>

#include <span>

/// A square of a picture, in pixels and turned by any angle: what a model gets to see.
struct Region {
    enum class Border { Black, RepeatEdge };

    /// The whole picture, centred in a square of its longer side.
    static Region Around(QSize picture);
    /// A square round a body, turned so that the tip lies straight above the centre.
    static Region OfBody(QVector2D center, QVector2D tip);

    float Side() const { return right.length(); }
    /// The place in the picture of a point that is given from 0 to 1 across the square.
    QVector2D ToPicture(QVector2D point) const;

    /// Resamples the square of an RGBA picture to size by size pixels of R, G and B, each from `black` to 1.
    void Sample(const QImage& picture, Border border, int size, float black, std::span<float> tensor) const;

    QVector2D center;
    QVector2D right; ///< From the square's left edge to its right edge.
};
