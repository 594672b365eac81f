#include "DrawBonesUI.h"

#include "platform/engine/Assets.h"
#include "ui/ThemeColour.h"

#include <QPainter>
#include <QtMath>

using namespace Korvato;

namespace {

/// Positions count y upward in a rectangle of that size.
QPointF Place(const KeyPoint& point, QSizeF size, bool flipX, bool flipY)
{
    const double x = point.Position.x() * size.width();
    const double y = point.Position.y() * size.height();
    return {flipX ? size.width() - x : x, flipY ? size.height() - y : y};
}

QPointF Midpoint(QPointF a, QPointF b)
{
    return (a + b) / 2;
}

/// The two ends of a line row; with three entries, the third point after them.
std::vector<QPointF> Ends(const KeyPoints& points, const BoneRow& row, QSizeF size, bool flipX, bool flipY)
{
    const QPointF from = Place(points.at(row.from), size, flipX, flipY);
    const QPointF second = Place(points.at(row.to.first), size, flipX, flipY);
    if (row.to.first == row.to.second)
        return {from, second};
    const QPointF third = Place(points.at(row.to.second), size, flipX, flipY);
    return {from, Midpoint(second, third), third};
}

/// The items' own coordinates count y downward.
QPointF ToItem(QPointF upward, double height)
{
    return {upward.x(), height - upward.y()};
}

std::vector<QPointer<QQuickItem>> MakeJoints(QQmlComponent* prefab, QQuickItem* parent, std::size_t count)
{
    std::vector<QPointer<QQuickItem>> joints;
    for (std::size_t i = 0; prefab && parent && i < count; ++i)
        joints.emplace_back(Assets::Instantiate(prefab, parent));
    return joints;
}

void PlaceJoints(const std::vector<QPointer<QQuickItem>>& joints, std::span<const JointRow> table,
                 const KeyPoints& points, QSizeF size, bool flipX, bool flipY)
{
    for (std::size_t j = 0; j < joints.size() && j < table.size(); ++j) {
        QQuickItem* const joint = joints[j];
        if (!joint)
            continue;
        const JointRow row = table[j];
        const QPointF at = row.first == row.second ? Place(points.at(row.first), size, flipX, flipY)
                                                   : Midpoint(Place(points.at(row.first), size, flipX, flipY),
                                                              Place(points.at(row.second), size, flipX, flipY));
        const QPointF centre = ToItem(at, size.height());
        joint->setPosition(centre - QPointF(joint->width() / 2, joint->height() / 2));
    }
}

} // namespace

QColor DrawBonesUI::ScoreColor(float score, float green)
{
    if (score > green)
        return ThemeColour("boneExcellent");
    if (score > 0.6f)
        return ThemeColour("boneGood");
    if (score > 0.3f)
        return ThemeColour("boneFair");
    return ThemeColour("bonePoor");
}

void DrawBonesUI::Awake()
{
    _Points = MakeJoints(PointPrefab, item(), JointTable().size());
}

std::span<const BoneRow> DrawBonesUI::LineTable() const
{
    return EngineDefine::DrawBones;
}

std::span<const JointRow> DrawBonesUI::JointTable() const
{
    return EngineDefine::DrawBonePoints;
}

void DrawBonesUI::Draw(const KeyPoints* markPoints, bool flipX, bool flipY)
{
    if (!markPoints || !item() || !Ready())
        return;
    if (_Lines.size() > std::ssize(LineTable()))
        throw Error("The skeleton has more lines than its table");
    const QSizeF size = item()->size();
    for (qsizetype i = 0; i < _Lines.size(); ++i) {
        QQuickItem* const line = _Lines[i];
        if (!line)
            continue;
        const std::vector<QPointF> ends = Ends(*markPoints, LineTable()[std::size_t(i)], size, flipX, flipY);
        const QPointF from = ToItem(ends[0], size.height());
        const QPointF to = ToItem(ends[1], size.height());
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        // The pivot is the bottom centre: the item stands on the first end and reaches up to the second.
        line->setTransformOrigin(QQuickItem::Bottom);
        line->setHeight(length);
        line->setPosition(from - QPointF(line->width() / 2, length));
        line->setRotation(length > 0.00001 ? qRadiansToDegrees(std::atan2(along.x(), -along.y())) : 0);
    }
    PlaceJoints(_Points, JointTable(), *markPoints, size, flipX, flipY);
}

void DrawBonesUI::SetBoneScoreColor(const AnglesScore& scores)
{
    for (std::size_t i = 0; i < scores.scores.size() && qsizetype(i) < _Lines.size(); ++i) {
        if (_Lines[qsizetype(i)])
            _Lines[qsizetype(i)]->setProperty("color", ScoreColor(scores.scores[i].Score, GreenAbove()));
    }
}

void DrawBonesTipsUI::Awake()
{
    DrawBonesUI::Awake();
    _inited = true;
}

DrawBones::DrawBones(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , _Lines(EngineDefine::DrawBones.size())
    , _Colors(EngineDefine::DrawBones.size(), ThemeColour("text"))
{
    setAntialiasing(true);
}

void DrawBones::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    _Points = MakeJoints(PointPrefab, this, EngineDefine::DrawBonePoints.size());
}

void DrawBones::Draw(const KeyPoints* markPoints, bool flipX, bool flipY)
{
    if (!markPoints)
        return;
    for (std::size_t i = 0; i < _Lines.size(); ++i)
        _Lines[i] = Ends(*markPoints, EngineDefine::DrawBones[i], size(), flipX, flipY);
    PlaceJoints(_Points, EngineDefine::DrawBonePoints, *markPoints, size(), flipX, flipY);
    update();
}

void DrawBones::SetBoneScoreColor(const AnglesScore& scores)
{
    for (std::size_t i = 0; i < scores.scores.size() && i < _Colors.size(); ++i)
        _Colors[i] = DrawBonesUI::ScoreColor(scores.scores[i].Score, 0.9f);
    update();
}

void DrawBones::paint(QPainter* painter)
{
    for (std::size_t i = 0; i < _Lines.size(); ++i) {
        QPolygonF line;
        for (const QPointF& point : _Lines[i])
            line << ToItem(point, height());
        painter->setPen(QPen(_Colors[i], LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(line);
    }
}
