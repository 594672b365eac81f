#pragma once

#include "platform/devices/Permissions.h"
#include "platform/engine/Behaviour.h"

#include <QPointer>

class UIPopup;

/// The camera permission of a page that uses the camera: explains it, asks for it, and after a refusal offers to give
/// up or to go to the system settings. The page decides what the outcome means.
class PermissionSpecification : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// Whether the camera may be used now.
    Q_INVOKABLE bool CheckPermission01() const;
    /// The pop-up that explains the permission; its button asks for it.
    Q_INVOKABLE void OpenPermissionTips();
    /// The pop-up after a refusal.
    void GetPermission2();
    /// Hides whichever of the two pop-ups is still showing, once the permission came another way.
    void CloseTips();
    Routine CheckPermission2();

    void PermissionCallbacks_PermissionGranted(const QString& permissionName);
    void PermissionCallbacks_PermissionDenied(const QString& permissionName);
    void PermissionDeniedAndDontAskAgain(const QString& permissionName);

    /// Set when the user was sent to the system settings; the page clears it when the app has the focus again.
    bool isBackAPP = false;

private:
    QPointer<UIPopup> m_shown;

signals:
    void isPermission(bool granted);
    void isRefused(bool refused);
    void isGameBack(bool back);
};
