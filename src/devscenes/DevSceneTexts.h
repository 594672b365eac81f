#pragma once

#include "platform/engine/Behaviour.h"

/// Loads the system configuration when a developer scene starts, as the login does for the product's scenes. A
/// caption is read when its panel is made: on a profile that held no dictionary yet, the scene is made once more when
/// the first one arrives, so that it speaks the device's language too.
class DevSceneTexts : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};
