#include "devscenes/engine/DrawLine.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedDevScenes.h"

#include <cmath>
#include <set>

namespace {

using Pixels = std::set<std::pair<int, int>>;

/// The pixels of that colour, counted from the lower left corner as the rules count them.
Pixels PixelsOf(const QImage& image, QColor colour)
{
    Pixels found;
    for (int row = 0; row < image.height(); ++row)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, row) == colour)
                found.insert({x, image.height() - 1 - row});
    return found;
}

Pixels PixelsOf(const PixelTexture& texture, QColor colour)
{
    return PixelsOf(texture.Image(), colour);
}

/// A circle of whole pixels by definition: in the octant from the x axis up to the diagonal, each row y takes the
/// column nearest to the true circle, sqrt(r^2 - y^2); the other seven octants are its mirror images.
Pixels TrueCircle(QPoint centre, int radius)
{
    Pixels pixels;
    for (int y = 0;; ++y) {
        const int x = int(std::lround(std::sqrt(double(radius * radius - y * y))));
        if (y > x)
            break;
        for (const auto& [a, b] : {std::pair(x, y), std::pair(y, x)})
            for (const int sx : {-1, 1})
                for (const int sy : {-1, 1})
                    pixels.insert({centre.x() + sx * a, centre.y() + sy * b});
    }
    return pixels;
}

class DrawLineScene : public SteppedDevScenes {};

} // namespace

TEST(DrawLine, CircleTakesThePixelsNearestToTheTrueCircle)
{
    for (const int radius : {1, 7, 50}) {
        SCOPED_TRACE(radius);
        PixelTexture texture(200, 200);
        DrawLine::Circle(texture, {100, 90}, radius, Qt::red);
        EXPECT_EQ(PixelsOf(texture, Qt::red), TrueCircle({100, 90}, radius));
    }
}

// A line whose run is longer than its rise takes one pixel in each column, the one nearest to the true line, and the
// other way round; either end may come first. These slopes have no column that lies halfway between two pixels.
TEST(DrawLine, LineTakesThePixelNearestToTheTrueLineInEachStep)
{
    struct Case {
        QPoint from, to;
        Pixels expected;
    };
    const Pixels shallow = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}};
    Pixels steep;
    for (const auto& [x, y] : shallow)
        steep.insert({y, x});
    Pixels falling;
    for (const auto& [x, y] : shallow)
        falling.insert({x, 10 - y});
    for (const Case& line : {Case{{0, 0}, {7, 3}, shallow}, Case{{7, 3}, {0, 0}, shallow}, Case{{0, 0}, {3, 7}, steep},
                             Case{{0, 10}, {7, 7}, falling}, Case{{4, 4}, {4, 4}, {{4, 4}}}}) {
        PixelTexture texture(20, 20);
        DrawLine::Line(texture, line.from, line.to, Qt::blue);
        EXPECT_EQ(PixelsOf(texture, Qt::blue), line.expected);
    }
}

// The scene's picture: the red circle round (500, 200) of radius 50, and the 20 blue lines of slope 1 from (e, 100)
// to (e + 100, 200), which fill in each row y from 100 to 200 the columns y to y + 19; and nothing else.
TEST_F(DrawLineScene, ShowsTheCircleAndTheLinesAndLogsItsNumbersEveryFrame)
{
    LoadScene("DrawLine");
    const LogCapture log;
    Frames(3);

    const DrawLine* const drawLine = FindObjectOfType<DrawLine>();
    ASSERT_NE(drawLine, nullptr);
    const QImage shown = drawLine->RawImage.image();
    ASSERT_EQ(shown.size(), QSize(640, 480));

    EXPECT_EQ(PixelsOf(shown, Qt::red), TrueCircle({500, 200}, 50));
    Pixels lines;
    for (int y = 100; y <= 200; ++y)
        for (int x = y; x <= y + 19; ++x)
            lines.insert({x, y});
    EXPECT_EQ(PixelsOf(shown, Qt::blue), lines);
    EXPECT_EQ(PixelsOf(shown, Qt::red).size() + lines.size() + PixelsOf(shown, Qt::transparent).size(),
              std::size_t(640 * 480));

    EXPECT_EQ(log.Lines().filter("b 2, a 1").size(), 3);
}
