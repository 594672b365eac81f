#pragma once

#include "Devices.h"

#include <QVariantList>

/// An object on the host's side, known by its class.
struct HostObject {
    QString className;

    bool operator==(const HostObject&) const = default;
};

/// Calls into the host application. A class or method that the host lacks throws Error; no call has a result.
class HostBridge : public Device {
public:
    virtual HostObject CurrentActivity() = 0;
    virtual HostObject CreateObject(const QString& className) = 0;
    virtual void Call(const HostObject& object, const QString& method, const QVariantList& arguments) = 0;
    virtual void CallStatic(const HostObject& object, const QString& method, const QVariantList& arguments) = 0;

protected:
    /// The host's way back: after the running call has returned, invokes `method(QString)` on the behaviours of the
    /// scene object of that name.
    static void SendMessage(const QString& objectName, const QString& method, const QString& text);
};

/// Does with the desktop's own programs what the phone's host would do, and says so where there is none.
class LinuxHostBridge final : public HostBridge {
public:
    explicit LinuxHostBridge(DeviceNotice notice);

    HostObject CurrentActivity() override;
    HostObject CreateObject(const QString& className) override;
    void Call(const HostObject& object, const QString& method, const QVariantList& arguments) override;
    void CallStatic(const HostObject& object, const QString& method, const QVariantList& arguments) override;

private:
    const DeviceNotice m_notice;
};
