#pragma once

#include "platform/devices/Permissions.h"

#include <QSet>
#include <QTimer>

/// Permissions as a phone handles them: one that is withheld has to be asked for, and gets the set answer.
class SimulatedPermissions final : public Permissions {
public:
    bool Has(const QString& permission) const override { return !withheld.contains(permission); }

    void Request(const QString& permission, std::function<void(PermissionAnswer)> reply) override
    {
        requests << permission;
        QTimer::singleShot(answerAfterMilliseconds, &m_alive, [=, this] {
            if (answer == PermissionAnswer::Granted)
                withheld.remove(permission);
            Guard([&] { reply(Has(permission) ? PermissionAnswer::Granted : answer); });
        });
    }

    QSet<QString> withheld;
    PermissionAnswer answer = PermissionAnswer::Granted;
    /// How long the user takes to answer.
    int answerAfterMilliseconds = 0;
    QStringList requests;

private:
    QObject m_alive;
};
