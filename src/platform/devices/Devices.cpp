/*
 * Resolves an interface to its installed device, throws when there is none, and keeps what it
 * makes.
 */
#include "Devices.h"

Device& Devices::Find(std::type_index interface)
{
    const auto found = m_slots.find(interface);
    if (found == m_slots.end())
        throw Error(QString("No device installed for ") + interface.name());
    Slot& slot = found->second;
    if (!slot.device)
        slot.device = slot.make();
    return *slot.device;
}
