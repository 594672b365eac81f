/*
 * Converts between the callers' upward y and QImage's downward rows: in a picture 10 pixels high,
 * y 0 is row 9.
 */
#include "PixelTexture.h"

PixelTexture::PixelTexture(int width, int height, QColor fill)
    : m_image(width, height, QImage::Format_ARGB32)
{
    m_image.fill(fill);
}

void PixelTexture::SetPixel(int x, int y, QColor colour)
{
    if (Contains(x, y))
        m_image.setPixelColor(x, Height() - 1 - y, colour);
}

QColor PixelTexture::GetPixel(int x, int y) const
{
    return Contains(x, y) ? m_image.pixelColor(x, Height() - 1 - y) : QColor();
}
