#pragma once

#include "platform/engine/Behaviour.h"

/// Return swaps its two numbers; Changet logs a value as an error.
class Test1 : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int a READ A NOTIFY swapped)
    Q_PROPERTY(int b READ B NOTIFY swapped)

public:
    using Behaviour::Behaviour;

    int A() const { return a; }
    int B() const { return b; }

    Q_INVOKABLE void Changet(float value);

signals:
    void swapped();

protected:
    void Update() override;

private:
    int a = 1;
    int b = 2;
};
