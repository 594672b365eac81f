#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

/// The coach's size slider: its value scales the coach picture evenly.
class SliderChangeSize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value READ GetVal WRITE SetVal NOTIFY valueChanged)
    Q_PROPERTY(QQuickItem* coach MEMBER coach)
    Q_PROPERTY(float minimum READ minimum CONSTANT)
    Q_PROPERTY(float maximum READ maximum CONSTANT)

public:
    static constexpr float MinScale = 0.5F;
    static constexpr float MaxScale = 1.5F;

    using QObject::QObject;

    /// Sets the slider, within its range, and scales the coach to it.
    Q_INVOKABLE void SetVal(float value);
    float GetVal() const { return m_value; }
    float minimum() const { return MinScale; }
    float maximum() const { return MaxScale; }

    QPointer<QQuickItem> coach;

signals:
    void valueChanged();

private:
    float m_value = 1;
};
