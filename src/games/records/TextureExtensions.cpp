/*
 * Converts, crops, writes and reads pictures through QImage, reporting failure by a null picture
 * or false.
 */
#include "TextureExtensions.h"

#include "platform/devices/Camera.h"

#include <QFileInfo>

QImage TextureExtensions::ToTexture2D(const CameraStream& cameraTexture)
{
    QImage picture = cameraTexture.Picture().convertToFormat(QImage::Format_RGBA8888);
    if (cameraTexture.VerticallyMirrored())
        picture.mirror(false, true);
    return picture;
}

QImage TextureExtensions::SpTexture2D(const QImage& picture, int x, int y, int w, int h)
{
    // For a picture that is not null, parts of the rectangle outside it come out as zero pixels.
    return picture.copy(x, y, w, h);
}

bool TextureExtensions::SaveFile(const QImage& picture, const QString& path)
{
    return !picture.isNull() && picture.save(path, "PNG");
}

QImage TextureExtensions::LoadTexture2D(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    QImage picture(640, 480, QImage::Format_RGBA8888);
    // A successful load replaces the whole image, so the size is the file's, not 640 by 480.
    if (!picture.load(path, "PNG"))
        return {};
    return picture;
}
