#include "DrawLine.h"

#include "platform/engine/Log.h"

void DrawLine::Circle(PixelTexture& texture, QPoint centre, int radius, QColor colour)
{
    const auto plot = [&](int x, int y) {
        for (const auto& [sx, sy] : {std::pair(x, y), std::pair(y, x)}) {
            texture.SetPixel(centre.x() + sx, centre.y() + sy, colour);
            texture.SetPixel(centre.x() - sx, centre.y() + sy, colour);
            texture.SetPixel(centre.x() + sx, centre.y() - sy, colour);
            texture.SetPixel(centre.x() - sx, centre.y() - sy, colour);
        }
    };
    // From the right-hand end upward through the first octant; the decision is the circle's equation at the
    // midpoint (x - 1/2, y + 1), kept in whole numbers.
    int x = radius;
    int y = 0;
    int decision = 1 - radius;
    while (y <= x) {
        plot(x, y);
        ++y;
        if (decision < 0) {
            decision += 2 * y + 1;
        } else {
            --x;
            decision += 2 * (y - x) + 1;
        }
    }
}

void DrawLine::Line(PixelTexture& texture, QPoint from, QPoint to, QColor colour)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    for (;;) {
        texture.SetPixel(at.x(), at.y(), colour);
        if (at == to)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}

void DrawLine::Update()
{
    Log::Info(QString("DrawLine: b %1, a %2").arg(b).arg(a));
    Circle(m_texture, CircleCentre, CircleRadius, Qt::red);
    for (int e = FirstLine; e < FirstLine + Lines; ++e)
        Line(m_texture, {e, 100}, {e + 100, 200}, Qt::blue);
    RawImage.setImage(m_texture.Image());
}
