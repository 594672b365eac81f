#pragma once

#include "platform/devices/Haptics.h"
#include "platform/engine/Behaviour.h"

/// A short pulse when the user touches the control that carries it, at most one each quarter of a second. The
/// control calls the pointer handlers; with the mode OnValChange, the changes of its field count.
class UniversalVibration : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hapticTypes MEMBER hapticTypes)
    Q_PROPERTY(VibrationMode vibrationModes MEMBER vibrationModes)
    Q_PROPERTY(QObject* selectable MEMBER selectable)

public:
    enum class VibrationMode { Click, OnEnter, OnValChange, OnDrag };
    Q_ENUM(VibrationMode)

    static constexpr float CoolDownSeconds = 0.25f;

    int hapticTypes = Haptics::Selection;
    VibrationMode vibrationModes = VibrationMode::Click;
    /// The field whose changes count; by default the one of the control.
    QObject* selectable = nullptr;

    /// Takes the cool-down when it is ready.
    bool IsReadyVibration();

    Q_INVOKABLE void OnPointerClick();
    Q_INVOKABLE void OnPointerEnter();
    Q_INVOKABLE void OnDrag();
    Q_INVOKABLE void OnBeginDrag();

protected:
    void Start() override;

private:
    void Pulse() const;
    Routine StartTiming();

    bool isReadyVibration = true;
};
