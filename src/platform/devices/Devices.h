#pragma once

#include "platform/engine/Ambient.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

/// The base of every interface to a device or an outside service.
class Device {
public:
    Device() = default;
    virtual ~Device() = default;
    Q_DISABLE_COPY_MOVE(Device)
};

/// Tells the user something on behalf of a device, given the text's dictionary key.
using DeviceNotice = std::function<void(const QString& textKey)>;

/// Which implementation stands behind each interface. The app chooses; features only call Devices::Get<Camera>().
/// A device is made on first use.
class Devices : public Ambient<Devices> {
public:
    template <std::derived_from<Device> Interface>
    static Interface& Get()
    {
        return static_cast<Interface&>(Instance().Find(typeid(Interface)));
    }

    /// Replaces the earlier choice, which nobody may still be using.
    template <std::derived_from<Device> Interface>
    static void Install(std::function<std::unique_ptr<Interface>()> make)
    {
        Instance().m_slots[typeid(Interface)] = {std::move(make), nullptr};
    }

    template <std::derived_from<Device> Interface, std::derived_from<Interface> Implementation>
    static void Install(auto... arguments)
    {
        Install<Interface>([=] { return std::make_unique<Implementation>(arguments...); });
    }

private:
    struct Slot {
        std::function<std::unique_ptr<Device>()> make;
        std::unique_ptr<Device> device;
    };

    Device& Find(std::type_index interface);

    std::map<std::type_index, Slot> m_slots;
};
