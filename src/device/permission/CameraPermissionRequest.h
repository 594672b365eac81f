#pragma once

#include "PermissionSpecification.h"

#include <functional>
#include <vector>

/// What a page with a camera does with the permission component while it shows: the permission starts the page, a
/// denial shows the explanation again, and a refusal (in a game also the game's own back) leaves the page. It listens
/// until it is stopped, asked again, or destroyed with its page.
class CameraPermissionRequest {
public:
    CameraPermissionRequest(QObject* page, std::function<void()> start, std::function<void()> leave);
    ~CameraPermissionRequest() { Stop(); }
    Q_DISABLE_COPY_MOVE(CameraPermissionRequest)

    /// Listens to the component and asks it: starts at once when the camera may be used, else explains the
    /// permission.
    void Ask(PermissionSpecification& component, bool gameBackLeaves = false);
    void Stop();

private:
    QObject* const m_page;
    const std::function<void()> m_start;
    const std::function<void()> m_leave;
    std::vector<QMetaObject::Connection> m_connections;
};
