#include "devscenes/DevScenesLayouts.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedDevScenes.h"

#include <QQuickItem>

namespace {

class DevScenesTest : public SteppedDevScenes {};

} // namespace

// Each scene of the table loads by its name alone and shows its panel, named as the scene.
TEST_F(DevScenesTest, EachSceneOpensByItsName)
{
    ASSERT_FALSE(DevSceneNames().isEmpty());
    for (const QString& name : DevSceneNames()) {
        SCOPED_TRACE(name.toStdString());
        LoadScene(name);
        Frames(3);
        const QQuickItem* title = FindObject("DevSceneTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), name);
        EXPECT_TRUE(title->isVisible());
    }
}
