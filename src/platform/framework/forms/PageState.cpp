/*
 * Implements the state objects' listeners and their guarded changes. Toggles and dropdowns have
 * two signals: one for bindings, sent at every change, and one for listeners, left out by the
 * WithoutNotify setters.
 */
#include "PageState.h"

ObjectState::ObjectState(QObject* owner, const QString& name)
    : QObject(owner)
{
    setObjectName(name);
}

QMetaObject::Connection ButtonState::OnClick(const QObject* owner, std::function<void()> listener)
{
    // The owner is the connection's context, so the connection ends when either object is
    // destroyed.
    return connect(this, &ButtonState::clicked, owner, [listener] { Guard(listener); });
}

void ToggleState::setIsOn(bool on)
{
    if (m_isOn == on)
        return;
    // Bindings are told first, then the listeners, which already find the new value in place.
    SetIsOnWithoutNotify(on);
    emit toggled(on);
}

void ToggleState::SetIsOnWithoutNotify(bool on)
{
    if (std::exchange(m_isOn, on) != on)
        emit isOnChanged();
}

QMetaObject::Connection ToggleState::OnValueChanged(const QObject* owner, std::function<void(bool)> listener)
{
    return connect(this, &ToggleState::toggled, owner, [listener](bool on) { Guard([&] { listener(on); }); });
}

void DropdownState::setValue(int index)
{
    if (m_value == index)
        return;
    SetValueWithoutNotify(index);
    emit chosen(index);
}

// The index is not checked against the options; SelectedText gives an empty string for one outside
// them.
void DropdownState::SetValueWithoutNotify(int index)
{
    if (std::exchange(m_value, index) != index)
        emit valueChanged();
}

QMetaObject::Connection DropdownState::OnValueChanged(const QObject* owner, std::function<void(int)> listener)
{
    return connect(this, &DropdownState::chosen, owner, [listener](int index) { Guard([&] { listener(index); }); });
}

QMetaObject::Connection InputState::OnValueChanged(const QObject* owner, std::function<void(const QString&)> listener)
{
    // Reads the text when the listener runs, so it gets the current one even if an earlier
    // listener changed it.
    return connect(this, &InputState::textChanged, owner, [this, listener] { Guard([&] { listener(text()); }); });
}

QMetaObject::Connection InputState::OnEndEdit(const QObject* owner, std::function<void(const QString&)> listener)
{
    return connect(this, &InputState::editingFinished, owner, [this, listener] { Guard([&] { listener(text()); }); });
}

void InputState::edit(QString typed)
{
    for (const auto& accepts : m_validators)
        typed.removeIf(std::not_fn(accepts));
    // Never cuts a surrogate pair in half: with a limit of 3, two letters and an emoji of two
    // units are cut to the two letters.
    if (const int limit = characterLimit(); limit > 0 && typed.size() > limit)
        typed.truncate(typed[limit].isLowSurrogate() ? limit - 1 : limit);
    setText(typed);
}
