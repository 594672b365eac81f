#include "SceneCamera.h"

#include "SceneObjects.h"
#include "Screen.h"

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

    QQuickItem* scene = item();
    while (scene && scene->parentItem() != screen.Stage())
        scene = scene->parentItem();
    if (scene)
        scene->setZ(depth());
}
