#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// The arithmetic of the charts, apart from their drawing: value axes with round steps, curves and bars in a plot
/// rectangle (y downward), and the arcs of a ring.
namespace ChartGeometry {

/// A value axis: ticks from `minimum` to `maximum`, `step` apart.
struct Axis {
    double minimum = 0;
    double maximum = 1;
    double step = 1;

    std::vector<double> Ticks() const;
    /// The decimals that a tick's label needs to show the step whole: 2 for 0.25, 1 for 2.5, 0 for 5.
    int Decimals() const;
    /// Where a value lies on the axis, 0 at its minimum and 1 at its maximum.
    double Fraction(double value) const;
};

/// The smallest step of 1, 2, 2.5 or 5 times a power of ten that divides the span into at most `count` parts.
double NiceStep(double span, int count);
/// An axis that holds every value, starts at 0 unless a value is below it, and ends on a whole step.
Axis NiceAxis(const std::vector<double>& values, int count);

/// The points of a curve over the values, spread evenly across the width; one value lies in the middle.
QList<QPointF> CurvePoints(const std::vector<double>& values, const Axis& axis, QSizeF size);

/// How many entries apart the labels under an x axis stand, so that labels of `labelWidth` with `gap` between them
/// never overlap when `count` entries are spread evenly across `width` as `CurvePoints` spreads them. At least 1; all
/// of them while there is no width.
int LabelStride(int count, double width, double labelWidth, double gap);
/// The entry nearest to `x` among `count` entries spread across `width`, or -1 when there are none or `x` lies more
/// than half a spacing off the plot.
int EntryAt(double x, int count, double width);

/// A part of a ring in degrees, clockwise, with 0 at three o'clock as Qt Quick Shapes count.
struct Arc {
    double start = 0;
    double sweep = 0;
};
/// The parts in turn from twelve o'clock, each a share of the whole circle. Shares are taken as 0 to 1, and what
/// would go past the full circle is cut off.
std::vector<Arc> RingArcs(const std::vector<double>& shares);

} // namespace ChartGeometry

/// A value axis and what lies on it, for a line or bar chart's layout: the ticks, the curve's points and the bars'
/// lengths within a plot of `size`, whose height the axis runs along.
class ChartScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY changed)
    /// Further series on the same axis, for a chart of several curves.
    Q_PROPERTY(QList<qreal> values1 READ values1 WRITE setValues1 NOTIFY changed)
    Q_PROPERTY(QList<qreal> values2 READ values2 WRITE setValues2 NOTIFY changed)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(int tickCount READ tickCount WRITE setTickCount NOTIFY changed)
    Q_PROPERTY(QList<qreal> ticks READ ticks NOTIFY changed)
    /// The ticks' distances from the bottom of the plot, which follow its size.
    Q_PROPERTY(QList<qreal> tickHeights READ tickHeights NOTIFY changed)
    Q_PROPERTY(qreal step READ step NOTIFY changed)
    Q_PROPERTY(int decimals READ decimals NOTIFY changed)
    /// For a PathPolyline.
    Q_PROPERTY(QList<QPointF> points READ points NOTIFY changed)
    Q_PROPERTY(QList<QPointF> points1 READ points1 NOTIFY changed)
    Q_PROPERTY(QList<QPointF> points2 READ points2 NOTIFY changed)
    Q_PROPERTY(QList<qreal> heights READ heights NOTIFY changed)

public:
    using QObject::QObject;

    QList<qreal> values() const { return m_values; }
    void setValues(const QList<qreal>& values);
    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    int tickCount() const { return m_tickCount; }
    void setTickCount(int count);

    QList<qreal> ticks() const;
    QList<qreal> tickHeights() const;
    qreal step() const { return m_axis.step; }
    int decimals() const { return m_axis.Decimals(); }
    QList<QPointF> points() const;
    QList<qreal> heights() const;
    /// The distance of a value from the bottom of the plot.
    Q_INVOKABLE qreal heightOf(qreal value) const;
    QList<qreal> values1() const { return m_values1; }
    void setValues1(const QList<qreal>& values);
    QList<qreal> values2() const { return m_values2; }
    void setValues2(const QList<qreal>& values);
    QList<QPointF> points1() const;
    QList<QPointF> points2() const;

    // The x axis, given the plot's width so that bindings follow it.
    /// Where entry `index` of `count` lies across a plot of `width`.
    Q_INVOKABLE static qreal xOf(int index, int count, qreal width);
    Q_INVOKABLE static int labelStride(int count, qreal width, qreal labelWidth, qreal gap);
    Q_INVOKABLE static int entryAt(qreal x, int count, qreal width);

signals:
    void changed();

private:
    void Update();

    QList<qreal> m_values, m_values1, m_values2;
    QSizeF m_size;
    int m_tickCount = 4;
    ChartGeometry::Axis m_axis;
};

/// The arcs of a ring chart's parts.
class RingScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> shares READ shares WRITE setShares NOTIFY changed)
    Q_PROPERTY(QList<qreal> starts READ starts NOTIFY changed)
    Q_PROPERTY(QList<qreal> sweeps READ sweeps NOTIFY changed)

public:
    using QObject::QObject;

    QList<qreal> shares() const { return m_shares; }
    void setShares(const QList<qreal>& shares);
    QList<qreal> starts() const { return m_starts; }
    QList<qreal> sweeps() const { return m_sweeps; }

signals:
    void changed();

private:
    QList<qreal> m_shares, m_starts, m_sweeps;
};
