#pragma once

#include "platform/engine/Behaviour.h"

/// Ready for a notice when the user takes a screenshot. Nothing on this system reports one.
class ScreenShootDetect : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void Shoot();

protected:
    void Start() override { StartCoroutine(Announce()); }

private:
    Routine Announce();
};
