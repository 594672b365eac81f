/*
 * Grants every request, answering from the event loop after Request returns.
 */
#include "Permissions.h"

#include <QTimer>

void LinuxPermissions::Request(const QString&, std::function<void(PermissionAnswer)> answer)
{
    QTimer::singleShot(0, [answer] { Guard([&] { answer(PermissionAnswer::Granted); }); });
}
