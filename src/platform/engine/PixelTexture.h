#pragma once

#include <QColor>
#include <QImage>

/// A picture drawn pixel by pixel, counted as the rules count: x to the right and y upward from the lower left
/// corner. What it shows on an item is its Image(), rows downward as Qt counts them.
class PixelTexture {
public:
    PixelTexture(int width, int height, QColor fill = Qt::transparent);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

    /// A pixel outside the picture is left alone, and reads as no colour.
    void SetPixel(int x, int y, QColor colour);
    QColor GetPixel(int x, int y) const;

    const QImage& Image() const { return m_image; }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    QImage m_image;
};
