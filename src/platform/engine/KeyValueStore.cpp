/*
 * Holds a JSON object in memory, reads it from disk once at construction, and writes the whole of
 * it back after a change. Set marks the store as unsaved and calls Save, which clears the mark
 * only when the commit succeeds. A failed write is therefore tried again by the next Set, even one
 * that changes nothing.
 */
#include "KeyValueStore.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

bool MakePrivateFolder(const QString& path)
{
    // Cleaning drops a trailing slash, so that path() gives the parent: "/a/b/" becomes "/a/b",
    // whose parent is "/a".
    const QFileInfo folder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    return folder.isDir()
        || (MakePrivateFolder(folder.path())
            && QDir().mkdir(folder.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

KeyValueStore::KeyValueStore(QString path)
    : m_path(std::move(path))
{
    if (QFile::exists(m_path))
        Load();
}

void KeyValueStore::Load()
{
    QFile file(m_path);
    const QJsonDocument document =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (document.isObject()) {
        m_values = document.object();
        return;
    }
    const QString aside = m_path + ".unreadable-" + QString::number(QDateTime::currentMSecsSinceEpoch());
    Log::Warning(QString("%1 cannot be read; starting without it. ").arg(m_path)
                 + (QDir().rename(m_path, aside) ? "It is kept as " + aside : "It could not be set aside."));
}

void KeyValueStore::Set(const QString& key, const QJsonValue& value)
{
    if (m_values.value(key) != value) {
        m_values.insert(key, value); // An undefined value removes the key.
        m_unsaved = true;
    }
    Save();
}

bool KeyValueStore::Save()
{
    if (!m_unsaved)
        return true;
    const QByteArray text = QJsonDocument(m_values).toJson();
    QSaveFile file(m_path);
    // The permissions are narrowed before any text goes in. If a step fails, commit() is not
    // reached and the previous file stays in place.
    m_unsaved = !(MakePrivateFolder(QFileInfo(m_path).path()) && file.open(QFile::WriteOnly)
                  && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(text) == text.size()
                  && file.commit());
    if (m_unsaved)
        Log::Error(QString("%1 cannot be written: %2").arg(m_path, file.errorString()));
    return !m_unsaved;
}
