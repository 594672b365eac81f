#pragma once

#include "Behaviour.h"
#include "Observable.h"

#include <QColor>
#include <QSizeF>

/// Says how its scene is drawn: a scene of greater depth covers the others, and the main camera's background colour
/// shows wherever nothing is drawn.
///
/// It also says how much of the world its view takes in, for scene objects that fit themselves to it: an
/// orthographic camera sees the same height at every distance, a perspective one more the farther it looks.
class SceneCamera : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QColor, backgroundColor, setBackgroundColor, Qt::black)
    OBSERVABLE(int, depth, setDepth)
    OBSERVABLE(bool, orthographic, setOrthographic)
    /// Half the height that an orthographic camera sees, in world units.
    OBSERVABLE(float, orthographicSize, setOrthographicSize, 5)
    /// The angle from the lower to the upper edge of a perspective camera's view, in degrees.
    OBSERVABLE(float, fieldOfView, setFieldOfView, 60)

public:
    /// The world's width and height that the view takes in at that distance in front of the camera, for a view of
    /// that width over height.
    QSizeF ViewSize(float distance, qreal aspect) const;
    /// The view's width over its height: that of the camera's object, or of the window while the object has no size.
    qreal Aspect() const;

    /// The camera on the object "Main Camera", if a scene has one.
    static SceneCamera* Main();

protected:
    void Awake() override;

private:
    void Apply();
};
