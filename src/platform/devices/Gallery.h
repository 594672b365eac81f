#pragma once

#include "Devices.h"

#include <QString>

#include <functional>

/// The user's photo and video gallery.
class Gallery : public Device {
public:
    /// Copies a video file into the named album under a name of its own choosing. The answer, whether the video is
    /// there, comes once, on the main thread, after the call has returned.
    virtual void SaveVideo(const QString& path, const QString& album, const QString& name,
                           std::function<void(bool saved)> done) = 0;
};

/// An album is a folder of that name in the user's videos folder. Nothing there is ever replaced: a name that is
/// taken gets a number.
class LinuxGallery final : public Gallery {
public:
    /// Another folder in place of the user's videos folder.
    explicit LinuxGallery(QString videosFolder = {});

    void SaveVideo(const QString& path, const QString& album, const QString& name,
                   std::function<void(bool saved)> done) override;

    /// The file that the video went to, or empty when it could not be saved.
    static QString CopyIntoAlbum(const QString& path, const QString& albumFolder, const QString& name);

private:
    const QString m_videosFolder;
};
