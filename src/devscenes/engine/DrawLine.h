#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/PixelTexture.h"
#include "platform/framework/forms/PageState.h"

/// Draws into a picture of 640 by 480 pixels every frame, pixel by pixel: a red circle by the midpoint rule and 20
/// blue lines by Bresenham's, and shows it on its raw image.
class DrawLine : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, RawImage)
    Q_PROPERTY(int a MEMBER a CONSTANT)
    Q_PROPERTY(int b MEMBER b CONSTANT)

public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr QPoint CircleCentre{500, 200};
    static constexpr int CircleRadius = 50;
    static constexpr int FirstLine = 100;
    static constexpr int Lines = 20;

    /// The two numbers that every frame logs.
    int a = 1;
    int b = 2;

    /// The circle of whole pixels nearest to the true one, found one octant at a time by testing the midpoint
    /// between the two pixels that could come next.
    static void Circle(PixelTexture& texture, QPoint centre, int radius, QColor colour);
    /// The line of whole pixels from one end to the other, each step chosen by the running error of Bresenham's rule.
    static void Line(PixelTexture& texture, QPoint from, QPoint to, QColor colour);

    const PixelTexture& Texture() const { return m_texture; }

protected:
    void Update() override;

private:
    PixelTexture m_texture{Width, Height};
};
