/*
 * Applies a camera's settings to the window and the scene's stacking order, and computes view
 * sizes on request. Awake applies them once and connects the signals that apply later changes.
 */
#include "SceneCamera.h"

#include "SceneObjects.h"
#include "Screen.h"

#include <QtMath>

namespace {
const QLatin1String MainCameraName("Main Camera");
}

SceneCamera* SceneCamera::Main()
{
    return GetComponent<SceneCamera>(FindObject(MainCameraName));
}

void SceneCamera::Awake()
{
    connect(this, &SceneCamera::backgroundColorChanged, this, &SceneCamera::Apply);
    connect(this, &SceneCamera::depthChanged, this, &SceneCamera::Apply);
    Apply();
}

void SceneCamera::Apply()
{
    const Screen& screen = Screen::Instance();
    if (item()->objectName() == MainCameraName)
        screen.Window().setColor(backgroundColor());

    // Climbs to the ancestor directly on the stage, because z orders only siblings. An item
    // outside the stage ends with null and changes nothing.
    QQuickItem* scene = item();
    while (scene && scene->parentItem() != screen.Stage())
        scene = scene->parentItem();
    if (scene)
        scene->setZ(depth());
}

QSizeF SceneCamera::ViewSize(float distance, qreal aspect) const
{
    // With a field of view of 60 degrees, distance 10 gives 2 * 10 * tan(30°), about 11.5 units.
    const qreal height = orthographic() ? 2.0 * orthographicSize()
                                        : 2.0 * distance * std::tan(qDegreesToRadians(qreal(fieldOfView())) / 2);
    return {height * aspect, height};
}

qreal SceneCamera::Aspect() const
{
    const QQuickItem* const view = item();
    if (view && view->width() > 0 && view->height() > 0)
        return view->width() / view->height();
    const QQuickWindow& window = Screen::Instance().Window();
    return window.height() > 0 ? qreal(window.width()) / window.height() : 1;
}
