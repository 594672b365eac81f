#include "devscenes/DevScenesLayouts.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedDevScenes.h"
#include "tests/support/TestBackend.h"

#include <QQuickItem>
#include <QScopeGuard>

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

// A caption is read as its panel is made: on a profile that never had a dictionary, the scene is made once more when
// the configuration has come, in the device's language.
TEST_F(DevScenesTest, TheFirstSceneOfAFreshProfileSpeaksTheDevicesLanguage)
{
    const TestBackend backend;
    settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale("zh_CN"));
    Restart();

    LoadScene("DrawLine");
    const auto caption = [this] {
        const QQuickItem* numbers = FindObject("DrawLineNumbers");
        return numbers ? numbers->property("text").toString() : QString();
    };
    EXPECT_TRUE(StepUntil([&] { return caption().startsWith("每帧记录"); })) << caption().toStdString();
    EXPECT_EQ(FindObject("DevSceneTitle")->property("text").toString(), "DrawLine");
}
