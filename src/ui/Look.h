#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Sets up the fonts and icons that the controls use. Call it once the engine exists.
void InstallLook();

/// How large the stage is drawn, for the few things that must know.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)

public:
    Stage();

    /// Window units to a unit of the layouts.
    qreal scale() const;

signals:
    void scaleChanged();
};
