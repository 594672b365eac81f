#pragma once

#include "Devices.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

/// A picture of the gallery: as shown, and the file's bytes as they are stored.
struct GalleryPicture {
    QImage image;
    QByteArray bytes;
};

/// The user's photo and video gallery.
class Gallery : public Device {
public:
    /// Lets the user choose one picture of a type such as "image/png" or "image/*", under the given title. The answer,
    /// the picture's path or empty when the user chose none, comes once, on the main thread, after the call has
    /// returned.
    virtual void PickImage(const QString& title, const QString& mimeType, std::function<void(QString path)> done) = 0;

    /// Reads a picture file, scaled so that its longer side is at most maxSide pixels (0: at its own size). Both parts
    /// are empty when the file is not a picture that can be read.
    static GalleryPicture LoadImage(const QString& path, int maxSide = 0);

    /// Copies a video file into the named album under a name of its own choosing. The answer, whether the video is
    /// there, comes once, on the main thread, after the call has returned.
    virtual void SaveVideo(const QString& path, const QString& album, const QString& name,
                           std::function<void(bool saved)> done) = 0;
};

/// The file chooser's filters for a type such as "image/png" or "image/*".
QStringList ImageNameFilters(const QString& mimeType);

/// An album is a folder of that name in the user's videos folder. Nothing there is ever replaced: a name that is
/// taken gets a number.
class LinuxGallery : public Gallery {
public:
    /// Another folder in place of the user's videos folder.
    explicit LinuxGallery(QString videosFolder = {});

    void SaveVideo(const QString& path, const QString& album, const QString& name,
                   std::function<void(bool saved)> done) override;
    /// The desktop's file chooser, over the app's window.
    void PickImage(const QString& title, const QString& mimeType, std::function<void(QString path)> done) override;

    /// The file that the video went to, or empty when it could not be saved.
    static QString CopyIntoAlbum(const QString& path, const QString& albumFolder, const QString& name);

private:
    const QString m_videosFolder;
};
