/*
 * Keeps at most one joined toggle on by listening to each toggle's signal and switching the others
 * off when one reports on. Each entry pairs a toggle with its connection, so that leaving the
 * group also ends the listening.
 */
#include "ToggleGroup.h"

void ToggleGroup::Add(ToggleState* toggle)
{
    // A second entry for the same toggle would connect it twice.
    if (!toggle || std::ranges::any_of(m_toggles, [toggle](const auto& entry) { return entry.first == toggle; }))
        return;
    // Connected before the toggle's own listeners, which a row adds after joining, so that the others are off first.
    const QMetaObject::Connection connection = connect(toggle, &ToggleState::toggled, this, [this, toggle](bool on) {
        if (on)
            TurnOthersOff(toggle);
    });
    m_toggles.emplace_back(toggle, connection);
}

void ToggleGroup::Remove(ToggleState* toggle)
{
    std::erase_if(m_toggles, [toggle](const auto& entry) {
        if (entry.first != toggle)
            return false;
        disconnect(entry.second);
        return true;
    });
}

void ToggleGroup::Clear()
{
    for (const auto& entry : m_toggles)
        disconnect(entry.second);
    m_toggles.clear();
}

ToggleState* ToggleGroup::FirstOn() const
{
    // Entries stand in joining order; a toggle destroyed without leaving reads as null and is
    // skipped.
    for (const auto& [toggle, connection] : m_toggles) {
        if (toggle && toggle->isOn())
            return toggle;
    }
    return nullptr;
}

void ToggleGroup::TurnOthersOff(ToggleState* on)
{
    // Iterates over a copy, because a listener told of the change may add or remove toggles.
    const auto toggles = m_toggles;
    for (const auto& [toggle, connection] : toggles) {
        if (toggle && toggle != on)
            toggle->setIsOn(false);
    }
}
