#pragma once

#include "Behaviour.h"
#include "Observable.h"

#include <QColor>

/// Says how its scene is drawn: a scene of greater depth covers the others, and the main camera's background colour
/// shows wherever nothing is drawn.
class SceneCamera : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QColor, backgroundColor, setBackgroundColor, Qt::black)
    OBSERVABLE(int, depth, setDepth)

public:
    /// The camera on the object "Main Camera", if a scene has one.
    static SceneCamera* Main();

protected:
    void Awake() override;

private:
    void Apply();
};
