#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

namespace WallComing {

/// A beat clock of the app: it flags each beat and each eighth of one for a frame. The first one made stays for the
/// run; one made later removes its own object.
class BpeerM : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float bpm MEMBER _bpm)

public:
    using Behaviour::Behaviour;

    static inline QPointer<BpeerM> instance;
    static inline bool _beatFull = false;
    static inline bool _beatD8 = false;
    static inline int _beatCountFull = 0;
    static inline int _beatCountD8 = 0;

    float _bpm = 120;
    float _beatInterval = 0;
    float _beatIntervalD8 = 0;
    float _beatTimer = 0;
    float _beatTimerD8 = 0;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace WallComing
