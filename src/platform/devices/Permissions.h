#pragma once

#include "Devices.h"

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// The host's runtime permissions.
class Permissions : public Device {
public:
    static inline const QString Camera = QStringLiteral("android.permission.CAMERA");
    static inline const QString ReadPhoneState = QStringLiteral("android.permission.READ_PHONE_STATE");

    virtual bool Has(const QString& permission) const = 0;
    /// Answers once, later, on the main thread.
    virtual void Request(const QString& permission, std::function<void(PermissionAnswer)> answer) = 0;
};

/// A Linux desktop does not ask: whatever the user's account may do, the app may.
class LinuxPermissions final : public Permissions {
public:
    bool Has(const QString&) const override { return true; }
    void Request(const QString& permission, std::function<void(PermissionAnswer)> answer) override;
};
