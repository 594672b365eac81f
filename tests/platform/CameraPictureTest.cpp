#include "platform/devices/CameraPicture.h"
#include "tests/support/Testing.h"

#include <QVideoFrame>

namespace {

/// A frame of that layout whose every byte of every plane follows a pattern, so that each pixel differs. The byte
/// of a pixel at `opaque`, if any, is 255: a camera's fourth byte is read as nothing, and Qt's conversion would
/// take it for alpha.
QVideoFrame PatternFrame(QVideoFrameFormat::PixelFormat format, QSize size, int opaque = -1)
{
    QVideoFrame frame(QVideoFrameFormat(size, format));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        const int rows = plane == 0 ? size.height() : frame.mappedBytes(plane) / frame.bytesPerLine(plane);
        for (int row = 0; row < rows; ++row) {
            uchar* line = frame.bits(plane) + qsizetype(row) * frame.bytesPerLine(plane);
            for (int x = 0; x < frame.bytesPerLine(plane); ++x)
                line[x] = x % 4 == opaque ? 255 : uchar(40 + (x * 7 + row * 13 + plane * 50) % 180);
        }
    }
    frame.unmap();
    return frame;
}

/// The largest difference of one colour channel between the two pictures.
int LargestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max(
                {worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return worst;
}

TEST(CameraPicture, AgreesWithQtsOwnConversionForEveryCommonLayout)
{
    using F = QVideoFrameFormat;
    const std::pair<F::PixelFormat, int> layouts[] = {
        {F::Format_YUYV, -1},    {F::Format_UYVY, -1},     {F::Format_NV12, -1},    {F::Format_YUV420P, -1},
        {F::Format_BGRA8888, 3}, {F::Format_RGBX8888, -1}, {F::Format_XRGB8888, -1}};
    for (const auto& [format, opaque] : layouts) {
        const QVideoFrame frame = PatternFrame(format, {64, 32}, opaque);
        QImage picture;
        ASSERT_TRUE(CopyCameraPicture(frame, picture)) << format;
        EXPECT_EQ(picture.size(), QSize(64, 32));
        EXPECT_EQ(picture.format(), QImage::Format_RGBX8888);
        EXPECT_LE(LargestDifference(picture, frame.toImage()), 3) << format;
    }
}

TEST(CameraPicture, ReusesThePictureOfTheSameSize)
{
    QImage picture;
    ASSERT_TRUE(CopyCameraPicture(PatternFrame(QVideoFrameFormat::Format_NV12, {64, 32}), picture));
    const uchar* const memory = picture.constBits();
    ASSERT_TRUE(CopyCameraPicture(PatternFrame(QVideoFrameFormat::Format_NV12, {64, 32}), picture));
    EXPECT_EQ(picture.constBits(), memory);

    QImage kept = picture;
    EXPECT_FALSE(CopyCameraPicture(QVideoFrame(), picture)) << "an empty frame";
    EXPECT_EQ(picture.constBits(), kept.constBits()) << "and the picture as it was";
}

} // namespace
