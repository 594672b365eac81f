#pragma once

#include "Devices.h"

#include <QUrl>

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Small services of the operating system.
class SystemServices : public Device {
public:
    /// What the system believes; nothing is sent.
    virtual NetworkReachability Reachability() const = 0;
    virtual void InhibitSleep(bool inhibit) = 0;
    /// Hands an address or file to the program that the user has chosen for it. False when there is none.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

class LinuxSystemServices : public SystemServices {
public:
    NetworkReachability Reachability() const override;
    void InhibitSleep(bool inhibit) override;
    bool OpenUrl(const QUrl& url) override;

private:
    QObject m_replies; ///< Replies from the session bus die with it.
    bool m_wanted = false;
    bool m_asking = false;
    std::optional<uint> m_inhibition;
};
