#include "UniversalVibration.h"

#include "platform/framework/forms/PageState.h"

bool UniversalVibration::IsReadyVibration()
{
    if (!isReadyVibration)
        return false;
    isReadyVibration = false;
    StartCoroutine(StartTiming());
    return true;
}

Routine UniversalVibration::StartTiming()
{
    co_await Seconds(CoolDownSeconds);
    isReadyVibration = true;
}

void UniversalVibration::Pulse() const
{
    Devices::Get<Haptics>().Pulse(Haptics::Preset(hapticTypes));
}

void UniversalVibration::OnPointerClick()
{
    if (IsReadyVibration() && vibrationModes == VibrationMode::Click)
        Pulse();
}

void UniversalVibration::OnPointerEnter()
{
    if (vibrationModes == VibrationMode::OnEnter && IsReadyVibration())
        Pulse();
}

void UniversalVibration::OnDrag()
{
    if (vibrationModes == VibrationMode::OnDrag && IsReadyVibration())
        Pulse();
}

void UniversalVibration::OnBeginDrag()
{
    if (vibrationModes == VibrationMode::OnDrag && isReadyVibration)
        Pulse();
}

void UniversalVibration::Start()
{
    if (vibrationModes != VibrationMode::OnValChange)
        return;
    QObject* const control = selectable ? selectable : (item() ? item()->property("field").value<QObject*>() : nullptr);
    const auto changed = [this] {
        if (isReadyVibration)
            Pulse();
    };
    // By the kind of control, as the user sees it.
    if (auto* button = qobject_cast<ButtonState*>(control))
        connect(button, &ButtonState::clicked, this, changed);
    else if (auto* toggle = qobject_cast<ToggleState*>(control))
        connect(toggle, &ToggleState::toggled, this, changed);
    else if (auto* dropdown = qobject_cast<DropdownState*>(control))
        connect(dropdown, &DropdownState::chosen, this, changed);
    else if (auto* input = qobject_cast<InputState*>(control))
        connect(input, &InputState::textChanged, this, changed);
    else if (auto* value = qobject_cast<ValueState*>(control))
        connect(value, &ValueState::valueChanged, this, changed);
}
