#pragma once

#include "Rows.h"

#include <QDir>

/// What the server offers and never changes: the sections of the JSON files in content/. A section of the catalogue
/// file takes the place of the built-in one of that name.
class Content {
public:
    /// The media lie beside the catalogue, or in the folder given.
    explicit Content(const QString& cataloguePath, const QString& mediaFolder = {});

    QJsonValue Section(const QString& name) const { return m_sections[name]; }
    Rows List(const QString& name) const { return ToRows(Section(name)); }
    /// The entry of a list with that uuid; empty when there is none.
    QJsonObject Item(const QString& list, const QString& uuid) const { return Find(List(list), "uuid", uuid); }
    QJsonObject Video(const QString& uuid) const;

    /// The path of a file in the catalogue's folder; empty when there is no such file, or it lies outside.
    QString MediaPath(const QString& relative) const;

private:
    QJsonObject m_sections;
    QString m_mediaFolder;
};

QByteArray ReadWholeFile(const QString& path);
QJsonObject ReadJsonFile(const QString& path);

/// A text in both languages. It becomes the caller's language in a reply.
QJsonObject Say(const QString& english, const QString& chinese);

/// The content as one caller sees it: every {"en", "zh"} pair in their language, every text that begins with "@/" as
/// an address on this server.
QJsonValue Present(const QJsonValue& content, bool chinese, const QString& origin);
