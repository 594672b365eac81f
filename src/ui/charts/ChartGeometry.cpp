/*
 * Turns series of values into axis ticks, curve points, bar heights and ring arcs. The free
 * functions hold the arithmetic and keep no state; ChartScale and RingScale wrap them for QML. In
 * ChartScale a new series or tick count rebuilds the shared axis through Update, while a new size
 * only signals, since points and heights are worked out from the axis and size on each read.
 * RingScale instead stores its arcs when the shares are set.
 */
#include "ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace ChartGeometry {

namespace {

// Drops NaN and infinities, which would upset the search for the lowest and highest value or make
// the span endless.
std::vector<double> Finite(const std::vector<double>& values)
{
    std::vector<double> finite;
    std::ranges::copy_if(values, std::back_inserter(finite), [](double value) { return std::isfinite(value); });
    return finite;
}

} // namespace

std::vector<double> Axis::Ticks() const
{
    std::vector<double> ticks;
    // Counted rather than added up, so that no tick drifts off by rounding.
    const int count = int(std::lround((maximum - minimum) / step));
    for (int i = 0; i <= count; ++i)
        ticks.push_back(minimum + i * step);
    return ticks;
}

int Axis::Decimals() const
{
    // The first power of ten that makes the step whole wins: 0.25 becomes 2.5, then 25, so 2. The
    // tolerance absorbs the rounding of the product, and 4 is the most ever returned.
    for (int decimals = 0; decimals < 4; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return 4;
}

double Axis::Fraction(double value) const
{
    // A value that is not finite lies at the bottom, and an axis without length is not divided by.
    if (!std::isfinite(value) || maximum <= minimum)
        return 0;
    return std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
}

double NiceStep(double span, int count)
{
    // Written as a negation so that NaN is caught along with zero and negative spans.
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    // For a span of 7 in 4 parts, rough is 1.75 and power 1; the factor 1 is too small, so the
    // step is 2.
    const double rough = span / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // A little slack, so that 0.3 / 3 is taken as the 0.1 that it is meant to be.
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    }
    return 10 * power;
}

Axis NiceAxis(const std::vector<double>& values, int count)
{
    const std::vector<double> finite = Finite(values);
    double low = 0;
    double high = 0;
    if (!finite.empty()) {
        low = std::min(0.0, std::ranges::min(finite));
        high = std::max(0.0, std::ranges::max(finite));
    }
    // An axis of nothing but zeros still has a length to draw.
    if (high - low <= 0)
        high = low + 1;
    Axis axis;
    axis.step = NiceStep(high - low, count);
    // Both ends move outward to whole steps, which can add a part beyond `count`: values from -3
    // to 7 with a count of 4 give step 2.5 and an axis from -5 to 7.5, five parts. The 1e-9 stops
    // a rounding error in the quotient from adding an empty step.
    axis.minimum = std::floor(low / axis.step + 1e-9) * axis.step;
    axis.maximum = std::ceil(high / axis.step - 1e-9) * axis.step;
    return axis;
}

QList<QPointF> CurvePoints(const std::vector<double>& values, const Axis& axis, QSizeF size)
{
    QList<QPointF> points;
    const auto count = qsizetype(values.size());
    for (qsizetype i = 0; i < count; ++i) {
        // A single value is handled apart, as count - 1 would be zero. Every value keeps its
        // point, even one that is not finite, so indexes match those of the series.
        const double x = count == 1 ? size.width() / 2 : size.width() * double(i) / double(count - 1);
        points.append({x, size.height() * (1 - axis.Fraction(values[std::size_t(i)]))});
    }
    return points;
}

int LabelStride(int count, double width, double labelWidth, double gap)
{
    if (count < 2)
        return 1;
    // Before the plot has a width every entry stands at one place, where one label fits: a chart that is not laid
    // out yet makes no more than that.
    if (!(width > 0))
        return count;
    const double spacing = width / double(count - 1);
    const double room = std::max(0.0, labelWidth) + std::max(0.0, gap);
    // Eleven entries across 100 stand 10 apart; a label of 24 with a gap of 4 needs 28, hence
    // every third entry. The 1e-9 lets labels that fit exactly do so.
    return std::clamp(int(std::ceil(room / spacing - 1e-9)), 1, count);
}

int EntryAt(double x, int count, double width)
{
    if (count < 1 || !std::isfinite(x))
        return -1;
    // A lone entry sits in the middle and answers for the whole width.
    if (count == 1)
        return std::abs(x - width / 2) <= std::max(width, 1.0) / 2 ? 0 : -1;
    const double spacing = width / double(count - 1);
    const double place = x / spacing;
    if (place < -0.5 || place > double(count - 1) + 0.5)
        return -1;
    // With five entries across 100, x = 60 is place 2.4 and gives entry 2, while x = -13 is place
    // -0.52 and gives -1. Clamping matters at exactly half a spacing outside, where lround rounds
    // away from the plot.
    return std::clamp(int(std::lround(place)), 0, count - 1);
}

std::vector<Arc> RingArcs(const std::vector<double>& shares)
{
    std::vector<Arc> arcs;
    double start = -90;
    double left = 360;
    for (const double share : shares) {
        // Shares of 0.5 and 0.75 give sweeps of 180 and 180, as only 180 degrees are left. Later
        // shares still get an arc, of sweep 0, so arcs and shares keep the same indexes.
        const double sweep = std::min(left, 360 * (std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0));
        arcs.push_back({start, sweep});
        start += sweep;
        left -= sweep;
    }
    return arcs;
}

} // namespace ChartGeometry

void ChartScale::setValues(const QList<qreal>& values)
{
    if (m_values == values)
        return;
    m_values = values;
    Update();
}

void ChartScale::setSize(QSizeF size)
{
    if (m_size == size)
        return;
    m_size = size;
    emit changed();
}

void ChartScale::setTickCount(int count)
{
    if (m_tickCount == count)
        return;
    m_tickCount = count;
    Update();
}

// All three series go into one axis, so their curves can be compared; a change to one may
// therefore move the others.
void ChartScale::Update()
{
    std::vector<double> all(m_values.begin(), m_values.end());
    all.insert(all.end(), m_values1.begin(), m_values1.end());
    all.insert(all.end(), m_values2.begin(), m_values2.end());
    m_axis = ChartGeometry::NiceAxis(all, m_tickCount);
    emit changed();
}

QList<qreal> ChartScale::ticks() const
{
    const std::vector<double> ticks = m_axis.Ticks();
    return {ticks.begin(), ticks.end()};
}

QList<qreal> ChartScale::tickHeights() const
{
    QList<qreal> heights;
    for (const double tick : m_axis.Ticks())
        heights.append(heightOf(tick));
    return heights;
}

QList<QPointF> ChartScale::points() const
{
    return ChartGeometry::CurvePoints({m_values.begin(), m_values.end()}, m_axis, m_size);
}

QList<qreal> ChartScale::heights() const
{
    QList<qreal> heights;
    for (const qreal value : m_values)
        heights.append(heightOf(value));
    return heights;
}

qreal ChartScale::heightOf(qreal value) const
{
    // Measured upward from the bottom, unlike the y of CurvePoints: on an axis from 0 to 10 and a
    // height of 200, the value 2.5 gives 50 here and y = 150 there.
    return m_size.height() * m_axis.Fraction(value);
}

void ChartScale::setValues1(const QList<qreal>& values)
{
    if (m_values1 == values)
        return;
    m_values1 = values;
    Update();
}

void ChartScale::setValues2(const QList<qreal>& values)
{
    if (m_values2 == values)
        return;
    m_values2 = values;
    Update();
}

QList<QPointF> ChartScale::points1() const
{
    return ChartGeometry::CurvePoints({m_values1.begin(), m_values1.end()}, m_axis, m_size);
}

QList<QPointF> ChartScale::points2() const
{
    return ChartGeometry::CurvePoints({m_values2.begin(), m_values2.end()}, m_axis, m_size);
}

qreal ChartScale::xOf(int index, int count, qreal width)
{
    // Must place entries as CurvePoints does, or labels and curve drift apart.
    return count <= 1 ? width / 2 : width * double(index) / double(count - 1);
}

int ChartScale::labelStride(int count, qreal width, qreal labelWidth, qreal gap)
{
    return ChartGeometry::LabelStride(count, width, labelWidth, gap);
}

int ChartScale::entryAt(qreal x, int count, qreal width)
{
    return ChartGeometry::EntryAt(x, count, width);
}

void RingScale::setShares(const QList<qreal>& shares)
{
    if (m_shares == shares)
        return;
    m_shares = shares;
    m_starts.clear();
    m_sweeps.clear();
    for (const ChartGeometry::Arc& arc : ChartGeometry::RingArcs({shares.begin(), shares.end()})) {
        m_starts.append(arc.start);
        m_sweeps.append(arc.sweep);
    }
    // Sent once both lists are filled, so listeners never see starts and sweeps of different
    // lengths.
    emit changed();
}
