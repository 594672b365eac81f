#pragma once

#include "platform/engine/Behaviour.h"

#include <QQmlListProperty>

/// Switches parts of a page for the store's review: normally `hideObjects` show and `showObjects` hide; in review
/// mode the other way round. It decides once, when it starts.
class PlatformStatus : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> hideObjects READ hideList CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> showObjects READ showList CONSTANT)
    Q_PROPERTY(bool androidPlatformEffective MEMBER AndroidPlatformEffective)
    Q_PROPERTY(bool iosPlatformEffective MEMBER IosPlatformEffective)

public:
    QList<QQuickItem*> hideObjects;
    QList<QQuickItem*> showObjects;
    /// Whether it acts on this platform. The other flag belongs to a platform that this build does not serve.
    bool AndroidPlatformEffective = true;
    bool IosPlatformEffective = true;

protected:
    void Start() override;

private:
    QQmlListProperty<QQuickItem> hideList() { return {this, &hideObjects}; }
    QQmlListProperty<QQuickItem> showList() { return {this, &showObjects}; }
};
