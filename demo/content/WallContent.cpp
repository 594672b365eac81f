/*
 * Turns a table of timed poses into the files of one piece of the wall game. Each cue's stance is
 * placed in the camera picture and scaled into a wall model's pixels by ModelJoints. From there it
 * goes two ways: as text into a QML model, and through World as five points into a note of the
 * sheet music. Write runs the whole chain, creating the folders first, and adds the four emblems
 * that Rating paints. A file that cannot be written ends it with an Error.
 */
#include "WallContent.h"

#include "demo/camera/SimulatedCamera.h"
#include "games/wall/music/EditData.h"
#include "platform/engine/Log.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using Korvato::KeyPointIndex;
using namespace WallComing;

namespace {

// The scene's measures: a wall model's size, the skeleton's scale from a picture's shares to pixels, and the world
// unit, all in pixels of the player's plane.
constexpr QSizeF WallSize{1800, 1040};
// Both axes scale alike, 1408 / 640 = 1056 / 480 = 2.2, so a figure keeps its proportions.
constexpr QPointF SkeletonScale{1408, 1056};
constexpr double PixelsPerUnit = 220;
constexpr QSizeF Picture{640, 480};

/// The piece: 120 beats a minute on a grid of 4, 96 s long, its first wall 8 s in.
constexpr int Tempo = 120;
constexpr int Grid = 4;

// The pose names the stance, the note's wall and the model file at once.
struct Cue {
    double seconds;
    const char* pose;
    bool flip = false;
};

// A wall every 4 s for the first half minute, then every 3 s; each pose is one that a person standing in the box can
// take in the time between, and the one-sided ones come both ways round.
const Cue Cues[] = {
    {8, "t-pose"},
    {12, "arms-up"},
    {16, "left-hand-up"},
    {20, "star"},
    {24, "left-hand-up", true},
    {28, "goalpost"},
    {32, "left-arm-out"},
    {36, "a-pose"},
    {40, "left-arm-out", true},
    {43, "t-pose"},
    {46, "hands-on-hips"},
    {49, "arms-up"},
    {52, "left-hand-up", true},
    {55, "star"},
    {58, "goalpost"},
    {61, "left-arm-out"},
    {64, "a-pose"},
    {67, "left-hand-up"},
    {70, "t-pose"},
    {73, "left-arm-out", true},
    {76, "hands-on-hips"},
    {79, "arms-up"},
    {82, "star"},
    {85, "left-hand-up", true},
    {88, "goalpost"},
    {91, "t-pose"},
};

// A short write counts as a failure too. The folder must exist, as QFile does not create it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error("Cannot write " + path);
}

// The model's centre becomes the origin and y turns to point up: (1120, 410) gives (1, 0.5, 0).
QVector3D World(QPointF model)
{
    return QVector3D(float((model.x() - WallSize.width() / 2) / PixelsPerUnit),
                     float((WallSize.height() / 2 - model.y()) / PixelsPerUnit), 0);
}

// Lists the key points in index order up to and including LeftAnkle. The numbers are formatted
// without the user's locale, so the decimal sign stays a point, as QML needs.
QString ModelText(const Stance& stance)
{
    const Joints joints = WallContent::ModelJoints(stance);
    QStringList points;
    for (int i = 0; i <= KeyPointIndex::LeftAnkle; ++i)
        points << QString("Qt.point(%1, %2)")
                      .arg(joints[std::size_t(i)].x(), 0, 'f', 1)
                      .arg(joints[std::size_t(i)].y(), 0, 'f', 1);
    // Scaled by the same 2.2 as the joints, so stature and skeleton agree.
    const double stature = SimulatedCamera::PerformerHeight / Picture.height() * SkeletonScale.y();
    return QString("import QtQuick\nimport Korvato.Games\n\n// Made by korvato-content --wall.\nWallModel {\n"
                   "    joints: [%1]\n    stature: %2\n}\n")
        .arg(points.join(", "))
        .arg(stature, 0, 'f', 1);
}

/// A rating's emblem, without words, so that it reads in every language.
QImage Rating(int kind)
{
    // In the order of the file names in Write; `kind` must be 0 to 3.
    const QColor colours[] = {QColor("#3DFFA2"), QColor("#4FB8FF"), QColor("#FFB938"), QColor("#FF4F5E")};
    QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(160, 160);
    const QColor colour = colours[kind];
    // Ten corners, 36 degrees apart, alternate between the two radii. Starting at -90 degrees puts
    // a tip on top, since y grows downwards.
    const auto star = [&](QPointF at, double outer, double inner) {
        QPolygonF points;
        for (int i = 0; i < 10; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double radius = i % 2 ? inner : outer;
            points << at + QPointF(std::cos(angle), std::sin(angle)) * radius;
        }
        painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
        painter.drawPolygon(points);
    };
    if (kind == 0) {
        // Rays behind three stars.
        painter.setPen(QPen(colour.lighter(130), 10, Qt::SolidLine, Qt::RoundCap));
        // Twelve rays, 30 degrees apart. With the round cap of 5 they reach 160 from the centre,
        // exactly the picture's edge.
        for (int i = 0; i < 12; ++i) {
            const QPointF direction(std::cos(i * M_PI / 6), std::sin(i * M_PI / 6));
            painter.drawLine(centre + direction * 120, centre + direction * 155);
        }
        star({70, 190}, 60, 26);
        star({250, 190}, 60, 26);
        // Drawn last, so that it overlaps its neighbours.
        star({160, 140}, 95, 40);
    } else if (kind == 1) {
        star({100, 170}, 75, 32);
        star({220, 170}, 75, 32);
    } else if (kind == 2) {
        star(centre, 110, 46);
    } else {
        // Both white strokes come before the coloured ones, so no white line cuts through the
        // crossing; 64 against 44 leaves a rim of 10 on each side.
        painter.setPen(QPen(Qt::white, 64, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(80, 80), QPointF(240, 240));
        painter.drawLine(QPointF(240, 80), QPointF(80, 240));
        painter.setPen(QPen(colour, 44, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(80, 80), QPointF(240, 240));
        painter.drawLine(QPointF(240, 80), QPointF(80, 240));
    }
    return image;
}

} // namespace

namespace WallContent {

Joints ModelJoints(const Stance& stance)
{
    const Joints picture =
        stance.Place({Picture.width() / 2, SimulatedCamera::FloorY}, SimulatedCamera::PerformerHeight);
    // The skeleton is centred on the neck, the hips and the knees, and stands upright as the picture does.
    const QPointF centre =
        (picture[KeyPointIndex::MidShoulder] + picture[KeyPointIndex::RightHip] + picture[KeyPointIndex::LeftHip]
         + picture[KeyPointIndex::RightKnee] + picture[KeyPointIndex::LeftKnee])
        / 5;
    Joints model{};
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const QPointF share = (picture[i] - centre);
        // A joint 100 to the right of the centre and 50 above it lands at (1120, 410).
        model[i] = QPointF(WallSize.width() / 2 + share.x() / Picture.width() * SkeletonScale.x(),
                           WallSize.height() / 2 + share.y() / Picture.height() * SkeletonScale.y());
    }
    return model;
}

void Write(const QString& folder)
{
    const QDir root(folder);
    for (const char* sub : {"Notes", "Walls", "Ratings"})
        root.mkpath(sub);

    EditData piece;
    piece.name = "Pulse";
    piece.BPM = Tempo;
    piece.LPB = Grid;
    piece.maxBlock = 1;
    QSet<QString> poses;
    for (const Cue& cue : Cues) {
        const Stance stance = Stance::Named(cue.pose).value();
        const Joints joints = ModelJoints(stance);
        Note note;
        note.LPB = Grid;
        // One step of the grid is 60 / (120 * 4) = 0.125 s, so a wall at 43 s gets number 344.
        note.num = int(std::lround(cue.seconds * Tempo * Grid / 60));
        note.wallName = cue.pose;
        note.flip = cue.flip;
        note.type = 1;
        // These points come from the unmirrored stance; a flipped cue differs only in its flag.
        note.judgmentPoint = {World(joints[KeyPointIndex::Nose]), World(joints[KeyPointIndex::RightWrist]),
                              World(joints[KeyPointIndex::LeftWrist]), World(joints[KeyPointIndex::RightAnkle]),
                              World(joints[KeyPointIndex::LeftAnkle])};
        piece.notes.append(note);
        // A pose that returns, mirrored or not, shares one model: 26 cues make eight files.
        if (!poses.contains(cue.pose)) {
            poses.insert(cue.pose);
            WriteBytes(root.filePath(QString("Walls/%1.qml").arg(cue.pose)), ModelText(stance).toUtf8());
        }
    }
    WriteBytes(root.filePath("Notes/Pulse.json"), WriteEditData(piece));

    const char* const ratings[] = {"excellent", "great", "good", "miss"};
    for (int kind = 0; kind < 4; ++kind) {
        const QString path = root.filePath(QString("Ratings/%1.png").arg(ratings[kind]));
        if (!Rating(kind).save(path))
            throw Error("Cannot write " + path);
    }
}

} // namespace WallContent
