/*
 * Saves videos into album folders, reads pictures and shows the desktop's file chooser. SaveVideo
 * checks the names, lets CopyIntoAlbum find a free file name and CopyToNewFile fill it. PickImage
 * builds a QML dialog whose answered signal reaches PickAnswer, which deletes the dialog and
 * passes the path on. The answers of both come from zero timers, so the calling thread needs a
 * running event loop.
 */
#include "Gallery.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QQmlComponent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

/// Copies into a file that did not exist before; the file is made in the same step that checks for it, so that two
/// saves can never write over one another or over what the user keeps there.
bool CopyToNewFile(QFile& source, const QString& target)
{
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    while (!source.atEnd()) {
        // Reads 1 MiB at a time, so a long video is not held in memory whole. An empty chunk
        // before the end means that reading failed; that or a short write ends the copy.
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            // A partial copy must go: CopyIntoAlbum takes a file that still exists for a name that
            // was taken and tries the next number.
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

/// Hands the chooser's answer on, once and after the call that asked, then lets the chooser go.
class PickAnswer : public QObject {
    Q_OBJECT

public:
    explicit PickAnswer(std::function<void(QString path)> done)
        : m_done(std::move(done))
    {
    }

public slots:
    void Take(const QUrl& file)
    {
        // Deleting the dialog takes this object, its child, along; without a dialog it deletes
        // itself. deleteLater waits until the signal that led here has been handled.
        if (parent())
            parent()->deleteLater();
        else
            deleteLater();
        const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
        // The timer has no context object and the lambda owns both callback and path, so the
        // answer arrives even after this object is gone.
        QTimer::singleShot(0, [done = std::move(m_done), path] {
            if (done)
                Guard([&] { done(path); });
        });
    }

private:
    std::function<void(QString path)> m_done;
};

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
    // For the name "clip" and an mp4 file the tries are "clip.mp4", "clip (2).mp4", "clip (3).mp4"
    // and so on up to 9999.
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
    // A slash or ".." would lead out of the videos folder, so such names fail before anything is
    // created.
    const bool saved = !videos.isEmpty() && !album.isEmpty() && !album.contains('/') && album != ".."
                    && !name.contains('/') && !CopyIntoAlbum(path, videos + "/" + album, name).isEmpty();
    QTimer::singleShot(0, [done = std::move(done), saved] {
        if (done)
            Guard([&] { done(saved); });
    });
}

GalleryPicture Gallery::LoadImage(const QString& path, int maxSide)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        Log::Warning("The picture " + path + " cannot be read");
        return {};
    }
    GalleryPicture picture{.bytes = file.readAll()};
    picture.image = QImage::fromData(picture.bytes);
    if (picture.image.isNull()) {
        Log::Warning("The file " + path + " is not a picture that can be read");
        return {};
    }
    // Only shrinks: with maxSide 1000 a picture of 4000 by 3000 becomes 1000 by 750, while one of
    // 800 by 600 keeps its size. The bytes stay those of the unscaled file.
    if (maxSide > 0 && std::max(picture.image.width(), picture.image.height()) > maxSide)
        picture.image = picture.image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QStringList ImageNameFilters(const QString& mimeType)
{
    const QMimeDatabase types;
    QStringList patterns;
    if (mimeType.endsWith("/*")) {
        const QString family = mimeType.chopped(1);
        for (const QByteArray& format : QImageReader::supportedMimeTypes())
            if (QString::fromLatin1(format).startsWith(family))
                for (const QString& suffix : types.mimeTypeForName(QString::fromLatin1(format)).suffixes())
                    patterns << "*." + suffix;
    } else {
        for (const QString& suffix : types.mimeTypeForName(mimeType).suffixes())
            patterns << "*." + suffix;
    }
    patterns.removeDuplicates();
    // A type without known suffixes gives no filter at all; "image/png" gives "image/png (*.png)".
    if (patterns.isEmpty())
        return {};
    return {QString("%1 (%2)").arg(mimeType, patterns.join(' '))};
}

void LinuxGallery::PickImage(const QString& title, const QString& mimeType, std::function<void(QString path)> done)
{
    QQmlComponent component(&Assets::Instance().Qml());
    // The empty string of onRejected becomes an empty URL, which Take turns into the empty path.
    component.setData("import QtQuick\n"
                      "import QtQuick.Dialogs\n"
                      "FileDialog {\n"
                      "    signal answered(url file)\n"
                      "    fileMode: FileDialog.OpenFile\n"
                      "    onAccepted: answered(selectedFile)\n"
                      "    onRejected: answered(\"\")\n"
                      "}\n",
                      QUrl("qrc:/Korvato/Platform/GalleryChooser.qml"));
    QObject* const dialog = component.create();
    auto* const answer = new PickAnswer(std::move(done));
    if (!dialog) {
        Log::Warning("The file chooser cannot be shown: " + component.errorString());
        // No dialog owns the answer yet, so Take makes it delete itself and still reports the
        // empty path after this call.
        answer->Take({});
        return;
    }
    answer->setParent(dialog);
    dialog->setObjectName("GalleryChooser");
    dialog->setProperty("title", title);
    dialog->setProperty("nameFilters", ImageNameFilters(mimeType));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (QFileInfo(pictures).isDir())
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(pictures));
    // Over the app's window, which also keeps it until it has answered.
    if (Screen::Exists()) {
        dialog->setParent(Screen::Instance().Window().contentItem());
        dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(&Screen::Instance().Window()));
    }
    // The signal is declared only in the QML text above, so it is connected by name, and before
    // the dialog opens so that no answer is missed.
    QObject::connect(dialog, SIGNAL(answered(QUrl)), answer, SLOT(Take(QUrl)));
    QMetaObject::invokeMethod(dialog, "open");
}

#include "Gallery.moc"
