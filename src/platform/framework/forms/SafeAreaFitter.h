#pragma once

#include "platform/engine/Behaviour.h"

/// Keeps its item as large as the part of its parent that no notch or system bar takes.
class SafeAreaFitter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    void Fit();
};
