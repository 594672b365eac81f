/*
 * Answers image picks from a preset path or from a rotating list of pictures. The reply is posted
 * to the event loop, so a caller's callback runs after PickImage has returned.
 */
#include "SimulatedGallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

SimulatedGallery::SimulatedGallery(QStringList pictures, QString videosFolder)
    : LinuxGallery(std::move(videosFolder))
    , m_pictures(std::move(pictures))
{
}

void SimulatedGallery::PickImage(const QString& title, const QString&, std::function<void(QString path)> done)
{
    asked << title;
    QString path;
    if (m_nextPick) {
        // The exchange clears the preset, so it serves one pick. A preset empty path still counts
        // as set: it is delivered as a cancel and leaves m_next alone.
        path = *std::exchange(m_nextPick, std::nullopt);
    } else if (!m_pictures.isEmpty()) {
        path = m_pictures.at(m_next);
        // Three pictures give 0, 1, 2, 0; the isEmpty test keeps the divisor above zero.
        m_next = (m_next + 1) % m_pictures.size();
    }
    QTimer::singleShot(0, &m_alive, [done = std::move(done), path] {
        if (done)
            Guard([&] { done(path); });
    });
}

void SimulatedGallery::SetNextPick(const QString& path)
{
    m_nextPick = path;
}

QStringList SimulatedGallery::ContentPictures(const QString& suffix)
{
    const QDir content(QCoreApplication::applicationDirPath() + "/content");
    QStringList pictures;
    for (const QString& name : content.entryList({"*." + suffix}, QDir::Files, QDir::Name))
        pictures << content.filePath(name);
    return pictures;
}
