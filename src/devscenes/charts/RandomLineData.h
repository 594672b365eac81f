#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

/// Gives series 0 of a line chart 100 entries labelled "0" to "99", each a random whole number from 1 to 99.
class RandomLineData : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QList<QString>, labels, setLabels)
    OBSERVABLE(QList<qreal>, values, setValues)

public:
    static constexpr int Count = 100;
    static constexpr int Lowest = 1;
    static constexpr int Highest = 99;

protected:
    void Start() override;
};

/// Registers a click handler on a chart that does nothing.
class TestGrad : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* chart MEMBER m_chart)

protected:
    void Start() override;

private slots:
    void OnClick(int /*index*/, const QString& /*label*/) {}

private:
    QQuickItem* m_chart = nullptr;
};
