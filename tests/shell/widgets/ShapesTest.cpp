#include "shell/widgets/shapes/RoundRectangleImage.h"
#include "shell/widgets/shapes/RoundedRectangle.h"
#include "shell/widgets/shapes/TextSpacing.h"
#include "tests/support/Testing.h"

#include <cmath>

namespace {

using Triangle = std::array<int, 3>;

/// The triangles i, 0, i + 1 of a sweep that ends at rim vertex last.
std::vector<Triangle> Sweep(int last)
{
    std::vector<Triangle> triangles;
    for (int i = 1; i < last; ++i)
        triangles.push_back({i, 0, i + 1});
    return triangles;
}

TEST(RoundRectangleImage, SweepsCounterClockwiseFromTheUpperEndOfTheRightEdge)
{
    RoundRectangleImage image;
    image.setSize({200, 100});
    image.setRoundRectangleRadius(20);
    image.setFillPercent(0.5f);
    const Mesh half = image.BuildMesh();
    ASSERT_EQ(half.vertices.size(), 1 + 44);
    EXPECT_EQ(half.triangles, Sweep(22));
    // Rim vertex 1 is the upper end of the right edge; 22, the last of the upper-left corner, the upper end of the
    // left.
    EXPECT_NEAR(half.vertices[1].position.x(), 100, 1e-9);
    EXPECT_NEAR(half.vertices[1].position.y(), 30, 1e-9);
    EXPECT_NEAR(half.vertices[22].position.x(), -100, 1e-9);
    EXPECT_NEAR(half.vertices[22].position.y(), 30, 1e-9);
    // The corners meet: the next corner starts at the angle where the last one ended.
    EXPECT_NEAR(half.vertices[11].position.x(), 80, 1e-9);
    EXPECT_NEAR(half.vertices[11].position.y(), 50, 1e-9);
    EXPECT_NEAR(half.vertices[12].position.x(), -80, 1e-9);
}

TEST(RoundRectangleImage, OnlyAWholeFillClosesTheRightEdge)
{
    RoundRectangleImage image;
    image.setSize({100, 100});
    image.setRoundRectangleRadius(10);
    image.setFillPercent(0.999f);
    // 0.999 × 44 is 43.96, so rim vertex 44 is left out with the last wedge.
    EXPECT_EQ(image.BuildMesh().triangles, Sweep(43));
    image.setFillPercent(1);
    std::vector<Triangle> closed = Sweep(44);
    closed.push_back({44, 0, 1});
    EXPECT_EQ(image.BuildMesh().triangles, closed);
}

TEST(RoundRectangleImage, KeepsItsShareWithinOneAndDrawsNothingAtNoSize)
{
    RoundRectangleImage image;
    image.setFillPercent(1.7f);
    EXPECT_EQ(image.fillPercent(), 1);
    image.setFillPercent(-0.2f);
    EXPECT_EQ(image.fillPercent(), 0);
    image.setFillPercent(1);
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(0, 50), QSizeF(50, 0)}) {
        image.setSize(size);
        EXPECT_TRUE(image.BuildMesh().vertices.empty());
        EXPECT_TRUE(image.BuildMesh().triangles.empty());
    }
}

TEST(RoundRectangleImage, TexturesAndColoursItsVertices)
{
    RoundRectangleImage image;
    image.setSize({200, 100});
    image.setColor(QColor::fromRgbF(0.5f, 1, 0, 1));
    const Mesh plain = image.BuildMesh();
    EXPECT_TRUE(std::ranges::all_of(plain.vertices, [](const Mesh::Vertex& vertex) { return vertex.uv == QPointF(); }));
    // 0.5 × 255 is 127.5, which rounds to the even 128.
    EXPECT_EQ(plain.vertices[0].color, (std::array<quint8, 4>{128, 255, 0, 255}));

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image.setImage(picture);
    const Mesh pictured = image.BuildMesh();
    EXPECT_EQ(pictured.vertices[0].uv, QPointF(0.5, 0.5));
    // A rim vertex's texture point follows its place: x 100 is the right edge.
    EXPECT_NEAR(pictured.vertices[1].uv.x(), 1, 1e-9);
}

TEST(RoundedRectangle, WithoutRadiiIsAPlainRectangle)
{
    RoundedRectangle rectangle;
    rectangle.setSize({100, 40});
    const Mesh mesh = rectangle.BuildMesh();
    EXPECT_EQ(mesh.vertices.size(), 4);
    EXPECT_EQ(mesh.triangles, (std::vector<Triangle>{{0, 1, 2}, {2, 3, 0}}));
    EXPECT_EQ(mesh.vertices[0].position, QPointF(-50, -20));
    EXPECT_EQ(mesh.vertices[2].position, QPointF(50, 20));
}

TEST(RoundedRectangle, NoCornerIsRoundedBeyondHalfTheSmallerSide)
{
    RoundedRectangle rectangle;
    rectangle.setSize({100, 40});
    rectangle.SetSegments(4);
    rectangle.SetNormalized(false);
    rectangle.SetUpperRightCornerRadius(30);
    rectangle.SetLowerLeftCornerRadius(-5);
    const Mesh mesh = rectangle.BuildMesh();
    EXPECT_EQ(rectangle.UpperRightCornerRadius(), 30);
    EXPECT_EQ(rectangle.LowerLeftCornerRadius(), 0);
    ASSERT_EQ(mesh.vertices.size(), 1 + 4 * 5);
    // The upper-right corner's arc, radius 20 about (30, 0): from the right edge's top end to the top edge's right end.
    EXPECT_NEAR(mesh.vertices[1].position.x(), 50, 1e-9);
    EXPECT_NEAR(mesh.vertices[1].position.y(), 0, 1e-9);
    EXPECT_NEAR(mesh.vertices[5].position.x(), 30, 1e-9);
    EXPECT_NEAR(mesh.vertices[5].position.y(), 20, 1e-9);
    // The square corners keep one point.
    EXPECT_NEAR(mesh.vertices[6].position.x(), -50, 1e-9);
    EXPECT_NEAR(mesh.vertices[6].position.y(), 20, 1e-9);
    EXPECT_EQ(mesh.triangles.size(), 4 * 4 + 4);
    EXPECT_EQ(mesh.triangles.back(), (Triangle{0, 1, 20}));
    EXPECT_EQ(mesh.triangles.front(), (Triangle{0, 2, 1}));
}

TEST(RoundedRectangle, RadiiCanBeSetTogetherAndConvertedBetweenUnitsAndShares)
{
    RoundedRectangle rectangle;
    rectangle.setSize({100, 40});
    rectangle.SetCornerRadii({1, 2, 3, 4});
    EXPECT_EQ(rectangle.UpperLeftCornerRadius(), 1);
    EXPECT_EQ(rectangle.UpperRightCornerRadius(), 2);
    EXPECT_EQ(rectangle.LowerLeftCornerRadius(), 3);
    EXPECT_EQ(rectangle.LowerRightCornerRadius(), 4);
    EXPECT_EQ(rectangle.CornerRadii(), QVector4D(1, 2, 3, 4));

    // Shares of the smaller side, 40, are clamped when drawn.
    rectangle.BuildMesh();
    EXPECT_EQ(rectangle.CornerRadii(), QVector4D(0.5f, 0.5f, 0.5f, 0.5f));
    rectangle.SetCornerRadii({0.25f, 0.1f, 0, 0.5f});
    rectangle.SetNormalized(false);
    EXPECT_EQ(rectangle.CornerRadii(), QVector4D(10, 4, 0, 20));
    rectangle.SetNormalized(true);
    EXPECT_EQ(rectangle.CornerRadii(), QVector4D(0.25f, 0.1f, 0, 0.5f));
}

TEST(RoundedRectangle, TakesItsTexturesSize)
{
    RoundedRectangle rectangle;
    EXPECT_EQ(rectangle.MainTexture().size(), QSize(1, 1));
    EXPECT_EQ(rectangle.MainTexture().pixelColor(0, 0), QColor(Qt::white));
    rectangle.SetTexture(QImage(64, 32, QImage::Format_RGB32));
    EXPECT_EQ(rectangle.implicitWidth(), 64);
    EXPECT_EQ(rectangle.implicitHeight(), 32);
    rectangle.SetNativeSize();
    EXPECT_EQ(rectangle.size(), QSizeF(64, 32));
}

/// Quads of characters 10 units wide, starting at x 0, on one line: four vertices each.
std::vector<QPointF> Quads(int count, qreal y = 5)
{
    std::vector<QPointF> vertices;
    for (int quad = 0; quad < count; ++quad) {
        const qreal left = 10 * quad;
        vertices.insert(vertices.end(), {{left, y}, {left + 8, y}, {left + 8, y - 10}, {left, y - 10}});
    }
    return vertices;
}

TEST(TextSpacing, SpacesEachLineAndKeepsItsAlignment)
{
    std::vector<QPointF> left = Quads(5);
    TextSpacing::ModifyMesh(left, "abcde", TextSpacing::Alignment::Left, 2);
    // The fourth character moves by 3 × 2.
    EXPECT_EQ(left[12], QPointF(36, 5));
    EXPECT_EQ(left[0], QPointF(0, 5));

    std::vector<QPointF> right = Quads(5);
    TextSpacing::ModifyMesh(right, "abcde", TextSpacing::Alignment::Right, 2);
    // The last vertex written for a line is the first corner of its last quad: that character stays.
    EXPECT_EQ(right[16], QPointF(40, 5));
    EXPECT_EQ(right[0], QPointF(-8, 5));

    std::vector<QPointF> centred = Quads(5);
    TextSpacing::ModifyMesh(centred, "abcde", TextSpacing::Alignment::Center, 2);
    const auto middle = [](const std::vector<QPointF>& quads) { return (quads[0] + quads[16]) / 2; };
    EXPECT_EQ(middle(centred), middle(Quads(5)));
}

TEST(TextSpacing, StartsAgainOnEachLineAndSkipsMissingQuads)
{
    // "ab\ncd": the line feed has a quad of its own, at the origin.
    std::vector<QPointF> vertices = Quads(2);
    vertices.insert(vertices.end(), 4, QPointF());
    const std::vector<QPointF> second = Quads(2, -20);
    vertices.insert(vertices.end(), second.begin(), second.end());
    TextSpacing::ModifyMesh(vertices, "ab\ncd", TextSpacing::Alignment::Left, 3);
    EXPECT_EQ(vertices[4], QPointF(13, 5));
    EXPECT_EQ(vertices[12], QPointF(0, -20));
    EXPECT_EQ(vertices[16], QPointF(13, -20));

    // Fewer quads than characters.
    std::vector<QPointF> few = Quads(2);
    TextSpacing::ModifyMesh(few, "abcdef\nghi", TextSpacing::Alignment::Center, 3);
    EXPECT_EQ(few.size(), 8);
}

} // namespace
