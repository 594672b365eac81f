/*
 * Keeps a ring's filled share in step with its value and maximum.
 */
#include "GaugeState.h"

#include <algorithm>
#include <cmath>

GaugeState::GaugeState(QObject* owner, const QString& name)
    : ObjectState(owner, name)
{
    connect(this, &GaugeState::valueChanged, this, &GaugeState::shareChanged);
    connect(this, &GaugeState::maximumChanged, this, &GaugeState::shareChanged);
}

void GaugeState::Set(qreal value, qreal maximum)
{
    setValue(value);
    setMaximum(maximum);
}

qreal GaugeState::share() const
{
    // A maximum of 0 gives infinity or NaN, hence 0; 30 of 20 gives 1.
    const qreal share = value() / maximum();
    return std::isfinite(share) ? std::clamp(share, qreal(0), qreal(1)) : 0;
}
