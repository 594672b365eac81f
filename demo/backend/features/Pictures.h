#pragma once

#include <QColor>
#include <QList>

/// The PNG pictures that the server draws on request.
namespace Pictures {

struct Card {
    QString title;
    QString name;
    /// Captions and values. The first is the large one.
    QList<std::pair<QString, QString>> figures;
};

QByteArray ShareCard(const Card& card);
/// A white icon on a square of the colour; empty when there is no such icon.
QByteArray Tile(const QString& icon, const QColor& colour);
/// A drawing of the content, as a picture of its own size; nothing where there is none.
QByteArray Drawing(const QString& path);

} // namespace Pictures
