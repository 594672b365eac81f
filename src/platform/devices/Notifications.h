#pragma once

#include "Devices.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

/// The push-notification facility of the platform: with the user's consent, it registers the device with the push
/// service under an alias, so that the backend can reach this user's devices.
class PushFacility : public Device {
public:
    /// Nothing is registered before the consent.
    virtual void SetPrivacyConsent(bool given) = 0;
    virtual void AddAlias(const QString& alias) = 0;
    virtual void CleanAllAlias() = 0;
    virtual void CleanAllTags() = 0;
    virtual void Stop() = 0;
    virtual bool IsStopped() const = 0;
    virtual void Restart() = 0;

    /// The outcome of an alias operation (0 is success) with the alias, and the device's registration id.
    std::function<void(int result, const QString& alias)> onAlias;
    std::function<void(const QString& registrationId)> onRegistrationId;
};

/// A desktop has no push provider: it keeps what it is told, and says once that nothing will arrive through it.
class LinuxPushFacility final : public PushFacility {
public:
    void SetPrivacyConsent(bool given) override;
    void AddAlias(const QString& alias) override;
    void CleanAllAlias() override { m_alias.clear(); }
    void CleanAllTags() override {}
    void Stop() override { m_stopped = true; }
    bool IsStopped() const override { return m_stopped; }
    void Restart() override { m_stopped = false; }

    bool HasConsent() const { return m_consent; }
    const QString& Alias() const { return m_alias; }

private:
    bool m_consent = false;
    bool m_stopped = false;
    QString m_alias;
};

/// A notification that the device shows by itself, at a time or at once.
struct LocalNotification {
    QString title;
    QString text;
    QString smallIcon;
    QString largeIcon;
    QString channel;
    QDateTime fireTime; ///< Invalid or past: at once.
    int badge = 1;
};

class LocalNotifications : public Device {
public:
    virtual void Send(const LocalNotification& notification) = 0;
    /// Takes back what is showing and what is still to come.
    virtual void CancelAll() = 0;
};

/// The desktop's notification service, org.freedesktop.Notifications on the session bus. Without one, there is a log
/// line and nothing else.
class LinuxLocalNotifications final : public LocalNotifications {
public:
    LinuxLocalNotifications();
    ~LinuxLocalNotifications() override;

    void Send(const LocalNotification& notification) override;
    void CancelAll() override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
