/*
 * Builds the outlines of a wall with a body-shaped hole. The setters only mark the outlines stale
 * and signal; the first read of slab or rim then runs Rebuild, which looks in a table shared by
 * all walls before it draws anything. To draw, Silhouette joins capsules and discs along the
 * joints, the result is cut to the inner part of the slab, and a band is stroked round the cut.
 */
#include "WallOpening.h"

#include "motion/model/EngineDefine.h"

#include <QHash>
#include <QPainterPathStroker>

namespace WallComing {

namespace {

using Korvato::KeyPointIndex;

// Covers everything within radius of the segment: the stroke is twice as wide as the radius, and
// the round caps add the half discs at the ends.
QPainterPath Capsule(QPointF from, QPointF to, qreal radius)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * radius);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath Disc(QPointF centre, qreal radius)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

// Goes on past the second point along the same line: from (0, 0) through (3, 4) with length 5 it
// reaches (6, 8). Coincident points give no direction, so the second one is returned and nothing
// is divided by zero.
QPointF Beyond(QPointF from, QPointF to, qreal length)
{
    const QLineF line(from, to);
    return line.length() > 0 ? to + (line.p2() - line.p1()) / line.length() * length : to;
}

} // namespace

QPainterPath WallOpening::Silhouette(const QList<QPointF>& joints, qreal stature)
{
    // The joints are read by index up to the left ankle, so a shorter list must stop here.
    if (joints.size() < KeyPointIndex::LeftAnkle + 1 || stature <= 0)
        return {};
    const auto at = [&joints](int index) { return joints[index]; };
    QPainterPath body;
    // Under the default odd-even rule, places covered by two parts would fall out of the shape.
    body.setFillRule(Qt::WindingFill);
    // The trunk: shoulders and hips, widened.
    QPainterPath trunk;
    // The right shoulder is repeated to close the outline; otherwise the stroke below would leave
    // the right side without its margin.
    trunk.addPolygon(QPolygonF{at(KeyPointIndex::RightShoulder), at(KeyPointIndex::LeftShoulder),
                               at(KeyPointIndex::LeftHip), at(KeyPointIndex::RightHip),
                               at(KeyPointIndex::RightShoulder)});
    QPainterPathStroker widen;
    widen.setWidth(2 * TrunkMargin * stature);
    widen.setJoinStyle(Qt::RoundJoin);
    body.addPath(trunk);
    // The stroke is only a band along the edge, so the trunk itself is added for the middle.
    body.addPath(widen.createStroke(trunk));
    // The head above the nose, on the neck.
    const QPointF neck = at(KeyPointIndex::MidShoulder);
    // The centre lies a quarter of the way from neck to nose beyond the nose: with the neck at y
    // 300 and the nose at 200, it is at 175.
    const QPointF head = at(KeyPointIndex::Nose) + (at(KeyPointIndex::Nose) - neck) * 0.25;
    body.addPath(Capsule(neck, head, ArmRadius * stature));
    body.addPath(Disc(head, HeadRadius * stature));
    const auto limb = [&](int root, int middle, int end, qreal radius, qreal tipRadius, qreal reach) {
        body.addPath(Capsule(at(root), at(middle), radius * stature));
        body.addPath(Capsule(at(middle), at(end), radius * stature));
        // The tip lies past the wrist or ankle: at stature 800 the hand's disc is centred 40
        // pixels beyond the wrist, with radius 52.
        body.addPath(Disc(Beyond(at(middle), at(end), reach * stature), tipRadius * stature));
    };
    limb(KeyPointIndex::RightShoulder, KeyPointIndex::RightElbow, KeyPointIndex::RightWrist, ArmRadius, HandRadius,
         0.05);
    limb(KeyPointIndex::LeftShoulder, KeyPointIndex::LeftElbow, KeyPointIndex::LeftWrist, ArmRadius, HandRadius, 0.05);
    limb(KeyPointIndex::RightHip, KeyPointIndex::RightKnee, KeyPointIndex::RightAnkle, LegRadius, FootRadius, 0.02);
    limb(KeyPointIndex::LeftHip, KeyPointIndex::LeftKnee, KeyPointIndex::LeftAnkle, LegRadius, FootRadius, 0.02);
    return body.simplified();
}

void WallOpening::setJoints(const QList<QPointF>& joints)
{
    m_joints = joints;
    Changed();
}

void WallOpening::setStature(qreal stature)
{
    m_stature = stature;
    Changed();
}

void WallOpening::setSize(QSizeF size)
{
    m_size = size;
    Changed();
}

void WallOpening::Changed()
{
    m_built = false;
    emit shapeChanged();
}

QList<QPolygonF> WallOpening::slab() const
{
    Rebuild();
    return m_slab;
}

QList<QPolygonF> WallOpening::rim() const
{
    Rebuild();
    return m_rim;
}

void WallOpening::Rebuild() const
{
    if (m_built)
        return;
    m_built = true;
    // A piece has many walls of few poses: each outline is made once.
    struct Outlines {
        QList<QPolygonF> slab;
        QList<QPolygonF> rim;
    };
    static QHash<QString, Outlines> made;
    // The key must hold every input that alters the outline; a new one left out would give walls
    // each other's shapes.
    QString key = QString("%1 %2 %3").arg(m_stature).arg(m_size.width()).arg(m_size.height());
    for (const QPointF& joint : m_joints)
        key += QString(" %1 %2").arg(joint.x()).arg(joint.y());
    if (const auto found = made.constFind(key); found != made.cend()) {
        m_slab = found->slab;
        m_rim = found->rim;
        return;
    }
    const QPainterPath hole = Silhouette(m_joints, m_stature);
    QPainterPath slab;
    slab.addRoundedRect(QRectF(QPointF(), m_size), Corner, Corner);
    // The slab's outline and the hole's go into one odd-even fill; the hole stays inside the slab.
    QPainterPath inside;
    // For a slab of 800 by 600 the hole is confined to (40, 40) to (760, 560); a hand reaching
    // farther is cut off there.
    inside.addRect(QRectF(QPointF(), m_size).adjusted(Corner, Corner, -Corner, -Corner));
    const QPainterPath opening = hole.intersected(inside);
    m_slab = slab.toSubpathPolygons();
    m_slab.append(opening.toSubpathPolygons());
    QPainterPathStroker band;
    band.setWidth(RimWidth);
    band.setJoinStyle(Qt::RoundJoin);
    // The stroke is centred on the hole's edge, so 7 of its 14 pixels lie on either side.
    m_rim = band.createStroke(opening).simplified().toSubpathPolygons();
    made.insert(key, {m_slab, m_rim});
}

} // namespace WallComing
