#pragma once

#include "platform/engine/Behaviour.h"

/// Loads the system configuration when a developer scene starts, as the login does for the product's scenes. A
/// caption is read when its panel is made, so the scene that a fresh profile opens first keeps the default language;
/// every scene after it speaks the device's.
class DevSceneTexts : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};
