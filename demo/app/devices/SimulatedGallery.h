#pragma once

#include "platform/devices/Gallery.h"

#include <QObject>
#include <QStringList>

/// The demo's gallery keeps clips as the desktop's does, but no chooser is shown: each pick takes the next picture of
/// the demo's content in turn, unless a script said what the next one does.
class SimulatedGallery final : public LinuxGallery {
public:
    /// Pictures to hand out in turn, and where clips go (empty: the user's videos folder).
    explicit SimulatedGallery(QStringList pictures, QString videosFolder = {});

    void PickImage(const QString& title, const QString& mimeType, std::function<void(QString path)> done) override;

    /// The picture that the next pick hands back; empty: the user cancels it.
    void SetNextPick(const QString& path);

    /// The titles of the picks so far.
    QStringList asked;

    /// The demo content's pictures of one type, "png" say.
    static QStringList ContentPictures(const QString& suffix);

private:
    QStringList m_pictures;
    qsizetype m_next = 0;
    std::optional<QString> m_nextPick;
    QObject m_alive;
};
