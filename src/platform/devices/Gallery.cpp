#include "Gallery.h"

#include "platform/engine/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace {

/// Copies into a file that did not exist before; the file is made in the same step that checks for it, so that two
/// saves can never write over one another or over what the user keeps there.
bool CopyToNewFile(QFile& source, const QString& target)
{
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            copy.remove();
            return false;
        }
    }
    if (!copy.flush()) {
        copy.remove();
        return false;
    }
    return true;
}

} // namespace

QString LinuxGallery::CopyIntoAlbum(const QString& path, const QString& albumFolder, const QString& name)
{
    QFile source(path);
    if (path.isEmpty() || !source.open(QIODevice::ReadOnly)) {
        Log::Warning("The video " + path + " cannot be read to save it");
        return {};
    }
    const QDir album(albumFolder);
    if (albumFolder.isEmpty() || !album.mkpath(".")) {
        Log::Warning("The album " + albumFolder + " cannot be made");
        return {};
    }
    const QString suffix = QFileInfo(path).suffix();
    const QString extension = suffix.isEmpty() ? QString() : "." + suffix;
    for (int number = 1; number < 10000; ++number) {
        const QString file =
            album.filePath(number == 1 ? name + extension : QString("%1 (%2)%3").arg(name).arg(number).arg(extension));
        if (QFileInfo::exists(file))
            continue;
        source.seek(0);
        if (CopyToNewFile(source, file))
            return file;
        // Taken in the meantime, or the copy failed; only the first is worth another try.
        if (!QFileInfo::exists(file)) {
            Log::Warning("The video could not be copied to " + file);
            return {};
        }
    }
    Log::Warning("The album " + albumFolder + " has no free name left for " + name);
    return {};
}

LinuxGallery::LinuxGallery(QString videosFolder)
    : m_videosFolder(std::move(videosFolder))
{
}

void LinuxGallery::SaveVideo(const QString& path, const QString& album, const QString& name,
                             std::function<void(bool saved)> done)
{
    const QString videos =
        m_videosFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) : m_videosFolder;
    const bool saved = !videos.isEmpty() && !album.isEmpty() && !album.contains('/') && album != ".."
                    && !name.contains('/') && !CopyIntoAlbum(path, videos + "/" + album, name).isEmpty();
    QTimer::singleShot(0, [done = std::move(done), saved] {
        if (done)
            Guard([&] { done(saved); });
    });
}
