/*
 * Reads the games' length texts and cover pictures; bad input gives 0 or a null image.
 */
#include "GameInfo.h"

#include <QImageReader>
#include <QStringList>

int GameBarSeconds(const QString& duration)
{
    const QStringList parts = duration.split('\'');
    // Exactly one apostrophe makes two parts; "98" or "1'2'3" gives 0.
    if (parts.size() != 2)
        return 0;
    bool minutesRead = false;
    bool secondsRead = false;
    const int minutes = parts[0].trimmed().toInt(&minutesRead);
    const int seconds = parts[1].trimmed().toInt(&secondsRead);
    if (!minutesRead || !secondsRead || minutes < 0 || seconds < 0)
        return 0;
    return minutes * 60 + seconds;
}

QImage GameCover(const QUrl& source)
{
    if (source.isEmpty())
        return {};
    // "qrc:/a.png" becomes ":/a.png", the form in which QImageReader opens resources.
    QImageReader reader(source.scheme() == "qrc" ? ":" + source.path() : source.toLocalFile());
    // An unknown size leaves the picture unscaled; 1920 by 1080 becomes 1080 by 607.
    const QSize size = reader.size();
    // Drawn pictures scale without loss; a 16:9 cover as wide as a portrait page.
    if (size.isValid() && size.width() > 0)
        reader.setScaledSize(size.scaled(1080, 1080, Qt::KeepAspectRatio));
    return reader.read();
}
