#pragma once

#include <QList>
#include <QString>
#include <QVector3D>

#include <boost/describe.hpp>

#include <optional>

namespace WallComing {

/// Reference body points of a wall, carried in the file for the authoring side.
struct JudgmentPoint {
    QVector3D headPoint;
    QVector3D leftHandPoint;
    QVector3D rightHandPoint;
    QVector3D leftFoot;
    QVector3D rightFoot;
};
BOOST_DESCRIBE_STRUCT(JudgmentPoint, (), (headPoint, leftHandPoint, rightHandPoint, leftFoot, rightFoot))

/// One wall of the piece.
struct Note {
    JudgmentPoint judgmentPoint;
    int LPB = 0; ///< The authoring grid of this note; the piece's own LPB is the one that counts.
    int num = 0; ///< Grid steps from the start of the music.
    int block = 0;
    QString wallName; ///< The wall model to build.
    bool flip = false;
    int type = 0;
    QList<Note> notes;
};
BOOST_DESCRIBE_STRUCT(Note, (), (judgmentPoint, LPB, num, block, wallName, flip, type, notes))

/// A piece's sheet music: its name, which is also its music's, its tempo and one note a wall.
struct EditData {
    int LPB = 4; ///< Grid steps a beat.
    QString name;
    int maxBlock = 0;
    int BPM = 0;
    int offset = 0;
    QList<Note> notes;

    /// Seconds from the start of the music to the note; none where the tempo or the grid is 0, so that such a
    /// note never arrives.
    std::optional<float> NoteTime(const Note& note) const;
};
BOOST_DESCRIBE_STRUCT(EditData, (), (LPB, name, maxBlock, BPM, offset, notes))

/// The file's text: indented, in the order of the fields. None for a text that is not a sheet.
std::optional<EditData> ReadEditData(const QByteArray& text);
QByteArray WriteEditData(const EditData& data);

} // namespace WallComing
