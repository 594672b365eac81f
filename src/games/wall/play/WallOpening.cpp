#include "WallOpening.h"

#include "motion/model/EngineDefine.h"

#include <QPainterPathStroker>

namespace WallComing {

namespace {

using Korvato::KeyPointIndex;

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

QPointF Beyond(QPointF from, QPointF to, qreal length)
{
    const QLineF line(from, to);
    return line.length() > 0 ? to + (line.p2() - line.p1()) / line.length() * length : to;
}

} // namespace

QPainterPath WallOpening::Silhouette(const QList<QPointF>& joints, qreal stature)
{
    if (joints.size() < KeyPointIndex::LeftAnkle + 1 || stature <= 0)
        return {};
    const auto at = [&joints](int index) { return joints[index]; };
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    // The trunk: shoulders and hips, widened.
    QPainterPath trunk;
    trunk.addPolygon(QPolygonF{at(KeyPointIndex::RightShoulder), at(KeyPointIndex::LeftShoulder),
                               at(KeyPointIndex::LeftHip), at(KeyPointIndex::RightHip),
                               at(KeyPointIndex::RightShoulder)});
    QPainterPathStroker widen;
    widen.setWidth(2 * TrunkMargin * stature);
    widen.setJoinStyle(Qt::RoundJoin);
    body.addPath(trunk);
    body.addPath(widen.createStroke(trunk));
    // The head above the nose, on the neck.
    const QPointF neck = at(KeyPointIndex::MidShoulder);
    const QPointF head = at(KeyPointIndex::Nose) + (at(KeyPointIndex::Nose) - neck) * 0.25;
    body.addPath(Capsule(neck, head, ArmRadius * stature));
    body.addPath(Disc(head, HeadRadius * stature));
    const auto limb = [&](int root, int middle, int end, qreal radius, qreal tipRadius, qreal reach) {
        body.addPath(Capsule(at(root), at(middle), radius * stature));
        body.addPath(Capsule(at(middle), at(end), radius * stature));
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
    Rebuild();
}

void WallOpening::setStature(qreal stature)
{
    m_stature = stature;
    Rebuild();
}

void WallOpening::setSize(QSizeF size)
{
    m_size = size;
    Rebuild();
}

void WallOpening::Rebuild()
{
    const QPainterPath hole = Silhouette(m_joints, m_stature);
    QPainterPath slab;
    slab.addRoundedRect(QRectF(QPointF(), m_size), Corner, Corner);
    // The slab's outline and the hole's go into one odd-even fill; the hole stays inside the slab.
    QPainterPath inside;
    inside.addRect(QRectF(QPointF(), m_size).adjusted(Corner, Corner, -Corner, -Corner));
    const QPainterPath opening = hole.intersected(inside);
    m_slab = slab.toSubpathPolygons();
    m_slab.append(opening.toSubpathPolygons());
    QPainterPathStroker band;
    band.setWidth(RimWidth);
    band.setJoinStyle(Qt::RoundJoin);
    m_rim = band.createStroke(opening).simplified().toSubpathPolygons();
    emit shapeChanged();
}

} // namespace WallComing
