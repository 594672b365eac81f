#pragma once

#include "EditData.h"
#include "platform/engine/Behaviour.h"

namespace WallComing {

/// Writes and reads sheet music files, for authoring pieces.
class InstantiateSheetMusicJson : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// False, with a log line, when the file cannot be written.
    bool SaveJson(const QString& path);
    /// False, with a log line and the sheet kept, when the file cannot be read or is not sheet music.
    bool LoadJson(const QString& path);
    /// A new piece at 126 BPM, four steps a beat, without notes.
    void Reset();

    EditData editData;
};

} // namespace WallComing
