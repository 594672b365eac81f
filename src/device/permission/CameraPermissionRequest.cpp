/*
 * Ties a page's start and leave actions to the signals of a permission component. Ask connects
 * before it checks, so the handlers are in place when the explanation it may open is answered. The
 * connections are kept for Stop, which ends them all.
 */
#include "CameraPermissionRequest.h"

CameraPermissionRequest::CameraPermissionRequest(QObject* page, std::function<void()> start,
                                                 std::function<void()> leave)
    : m_page(page)
    , m_start(std::move(start))
    , m_leave(std::move(leave))
{
}

void CameraPermissionRequest::Ask(PermissionSpecification& component, bool gameBackLeaves)
{
    // Each asking listens afresh; a handler left from the last one would act twice.
    Stop();
    QPointer<PermissionSpecification> asked(&component);
    // With the page as context, Qt drops the connection when the page dies; the handlers also use
    // this object, so its destructor must disconnect them.
    m_connections.push_back(
        QObject::connect(&component, &PermissionSpecification::isPermission, m_page, [this, asked](bool granted) {
            if (granted)
                m_start();
            else if (asked)
                asked->OpenPermissionTips();
        }));
    const auto leaveWhen = [this](bool yes) {
        if (yes)
            m_leave();
    };
    m_connections.push_back(QObject::connect(&component, &PermissionSpecification::isRefused, m_page, leaveWhen));
    // Without this connection isGameBack goes unheard and the page stays.
    if (gameBackLeaves)
        m_connections.push_back(QObject::connect(&component, &PermissionSpecification::isGameBack, m_page, leaveWhen));
    if (component.CheckPermission01())
        m_start();
    else
        component.OpenPermissionTips();
}

void CameraPermissionRequest::Stop()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    m_connections.clear();
}
