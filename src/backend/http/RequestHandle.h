#pragma once

#include <QObject>
#include <QPointer>

/// Lets a caller abort a request. Dropping the handle does not.
class RequestHandle {
public:
    RequestHandle() = default;
    explicit RequestHandle(QObject* transfer)
        : m_transfer(transfer)
    {
    }

    /// The request then fails like any that did not finish. Does nothing once it has been answered.
    void Abort() const;

private:
    QPointer<QObject> m_transfer;
};
