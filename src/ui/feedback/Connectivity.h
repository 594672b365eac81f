#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the device says of its network, for the layouts: a failure while it is on none is told as such.
class Connectivity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Asked afresh on each call, since the system sends no notice of a change.
    Q_INVOKABLE static bool online();
};
