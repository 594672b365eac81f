/*
 * Moves the sheet held in editData to and from disk, using ReadEditData and WriteEditData for the
 * format.
 */
#include "InstantiateSheetMusicJson.h"

#include "platform/engine/Log.h"

#include <QFile>
#include <QSaveFile>

namespace WallComing {

bool InstantiateSheetMusicJson::SaveJson(const QString& path)
{
    QSaveFile file(path);
    const QByteArray text = WriteEditData(editData);
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        Log::Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    Log::Info("生成JSON文件:" + path);
    return true;
}

bool InstantiateSheetMusicJson::LoadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    const std::optional<EditData> read = ReadEditData(file.readAll());
    if (!read) {
        Log::Error(path + " holds no sheet music");
        return false;
    }
    // Assigned only after a successful parse, so a bad file cannot disturb the current sheet.
    editData = *read;
    Log::Info("讀取JSON文件:" + path);
    return true;
}

void InstantiateSheetMusicJson::Reset()
{
    // The name, maxBlock and offset keep their values.
    editData.BPM = 126;
    editData.LPB = 4;
    editData.notes.clear();
}

} // namespace WallComing
