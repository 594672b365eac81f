#pragma once

#include "platform/engine/Observable.h"

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// The outline of a wall with an opening in the shape of a body: a rounded slab of `size` less a silhouette a little
/// wider than a person who stands with the joints given, in the order of the pose's key points (nose, shoulders,
/// elbows, wrists, hips, knees, ankles) and in the wall's pixels. The layout fills `slab` with the odd-even rule, so
/// the silhouette is a real hole that the scenery shows through, and fills `rim`, a band round the hole, likewise. The
/// band is made once here, so that drawing a wall never strokes a curve.
class WallOpening : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> joints READ joints WRITE setJoints NOTIFY shapeChanged)
    Q_PROPERTY(qreal stature READ stature WRITE setStature NOTIFY shapeChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY shapeChanged)
    /// The outlines as PathMultiline takes them: lists of polygons.
    Q_PROPERTY(QVariant slab READ slabPaths NOTIFY shapeChanged)
    Q_PROPERTY(QVariant rim READ rimPaths NOTIFY shapeChanged)

public:
    using QObject::QObject;

    /// The silhouette's margins, as shares of the stature: what a body's limbs need, with room to spare.
    static constexpr qreal ArmRadius = 0.05;
    static constexpr qreal LegRadius = 0.065;
    static constexpr qreal TrunkMargin = 0.05;
    static constexpr qreal HeadRadius = 0.095;
    static constexpr qreal HandRadius = 0.065;
    static constexpr qreal FootRadius = 0.06;
    static constexpr qreal Corner = 40;
    static constexpr qreal RimWidth = 14;

    /// The silhouette of a body with these joints and stature.
    static QPainterPath Silhouette(const QList<QPointF>& joints, qreal stature);

    QList<QPointF> joints() const { return m_joints; }
    void setJoints(const QList<QPointF>& joints);
    qreal stature() const { return m_stature; }
    void setStature(qreal stature);
    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    QList<QPolygonF> slab() const;
    QList<QPolygonF> rim() const;
    QVariant slabPaths() const { return QVariant::fromValue(slab()); }
    QVariant rimPaths() const { return QVariant::fromValue(rim()); }

signals:
    void shapeChanged();

private:
    /// The outlines are made when first read after a change, once for all three inputs.
    void Changed();
    void Rebuild() const;

    QList<QPointF> m_joints;
    qreal m_stature = 0;
    QSizeF m_size;
    mutable bool m_built = false;
    mutable QList<QPolygonF> m_slab;
    mutable QList<QPolygonF> m_rim;
};

} // namespace WallComing
