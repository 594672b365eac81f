#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

namespace WallComing {

/// A bar that jumps to the height of its band of the spectrum and sinks back at `multiple` a second. Its layout
/// scales it upright by yScale and makes it glow by emission.
class AudioShowToObjcet : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The band, 0 to 7.
    Q_PROPERTY(int audioSampleIndex MEMBER audioSampleIndex)
    Q_PROPERTY(float multiple MEMBER multiple)
    OBSERVABLE(float, volume, setVolume, 0)
    OBSERVABLE(float, yScale, setYScale, 0)
    OBSERVABLE(float, emission, setEmission, 0)

public:
    using Behaviour::Behaviour;

    int audioSampleIndex = 0;
    float multiple = 1;

protected:
    void Update() override;
};

} // namespace WallComing
