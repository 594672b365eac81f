#pragma once

#include "platform/framework/forms/PageState.h"

/// A value against its maximum, as a page hands it to a ring: the ring fills value / maximum of its circle.
class GaugeState : public ObjectState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    OBSERVABLE(qreal, value, setValue)
    OBSERVABLE(qreal, maximum, setMaximum, 1)
    /// The part of the ring that the value fills, 0 to 1.
    Q_PROPERTY(qreal share READ share NOTIFY shareChanged)

public:
    explicit GaugeState(QObject* owner, const QString& name = {});

    void Set(qreal value, qreal maximum);
    qreal share() const;

signals:
    void shareChanged();
};
