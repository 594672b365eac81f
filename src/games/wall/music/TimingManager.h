#pragma once

#include "Timing.h"

namespace WallComing {

/// The scene's two clocks: the one that drives the walls and the count-down that ends the game.
class TimingManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WallComing::Timing* timing MEMBER timing)
    Q_PROPERTY(WallComing::Timing* timingShow MEMBER timingShow)

public:
    static inline QPointer<TimingManager> instance;

    using Behaviour::Behaviour;

    /// Both lie in the scene, as the manager does.
    Timing* timing = nullptr;
    Timing* timingShow = nullptr;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override
    {
        if (instance == this)
            instance = nullptr;
    }
};

} // namespace WallComing
