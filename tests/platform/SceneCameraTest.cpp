#include "platform/engine/SceneCamera.h"
#include "tests/support/Testing.h"

#include <cmath>

// An orthographic camera sees twice its size in height at every distance; a perspective one sees
// 2 d tan(fov / 2) at the distance d. The width is the height times the view's aspect.
TEST(SceneCamera, ViewSizeFollowsTheProjection)
{
    SceneCamera camera;
    camera.setOrthographic(true);
    camera.setOrthographicSize(5);
    for (const float distance : {0.5f, 10.0f, 100.0f}) {
        const QSizeF view = camera.ViewSize(distance, 16.0 / 9);
        EXPECT_DOUBLE_EQ(view.height(), 10);
        EXPECT_NEAR(view.width(), 160.0 / 9, 1e-9);
    }

    camera.setOrthographic(false);
    camera.setFieldOfView(90);
    EXPECT_NEAR(camera.ViewSize(2, 1).height(), 4, 1e-6);
    EXPECT_NEAR(camera.ViewSize(2, 1).width(), 4, 1e-6);
    camera.setFieldOfView(60);
    const QSizeF view = camera.ViewSize(std::sqrt(3.0f), 0.5);
    EXPECT_NEAR(view.height(), 2, 1e-6);
    EXPECT_NEAR(view.width(), 1, 1e-6);
}
