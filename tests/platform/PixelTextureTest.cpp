/*
 * Checks how a texture's pixel coordinates map to the rows of its picture, and how coordinates
 * outside it are treated. Pixels are set through the texture and read back both ways.
 */
#include "platform/engine/PixelTexture.h"
#include "tests/support/Testing.h"

// The rules count y upward from the lower left corner; Qt's picture counts its rows downward from the top.
TEST(PixelTexture, CountsFromTheLowerLeftCorner)
{
    // With a height of 3, y lands in row 2 - y: y 0 is the bottom row 2, and y 2 is row 0.
    PixelTexture texture(4, 3);
    texture.SetPixel(0, 0, Qt::red);
    texture.SetPixel(3, 2, Qt::blue);

    EXPECT_EQ(texture.Image().pixelColor(0, 2), QColor(Qt::red));
    EXPECT_EQ(texture.Image().pixelColor(3, 0), QColor(Qt::blue));
    EXPECT_EQ(texture.GetPixel(0, 0), QColor(Qt::red));
    EXPECT_EQ(texture.GetPixel(3, 2), QColor(Qt::blue));
    EXPECT_EQ(texture.GetPixel(1, 1), QColor(Qt::transparent));
}

TEST(PixelTexture, LeavesPixelsOutsideAlone)
{
    PixelTexture texture(2, 2, Qt::white);
    // Each point lies one step beyond a different edge; reading there gives an invalid colour,
    // which differs from a transparent pixel.
    for (const QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(2, 0), QPoint(0, 2)}) {
        texture.SetPixel(outside.x(), outside.y(), Qt::red);
        EXPECT_FALSE(texture.GetPixel(outside.x(), outside.y()).isValid());
    }
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(texture.Image().pixelColor(x, y), QColor(Qt::white));
}
