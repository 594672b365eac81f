#include "backend/userdata/UserDataConfigComponent.h"
#include "devscenes/DevScenesLayouts.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "tests/support/SteppedDevScenes.h"
#include "tests/support/TestBackend.h"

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

class FreshProfile : public DevScenesTest {
protected:
    FreshProfile()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        QLocale::setDefault(QLocale("zh_CN"));
    }
    ~FreshProfile() override { QLocale::setDefault(m_before); }

    static QString Caption()
    {
        const QQuickItem* numbers = FindObject("DrawLineNumbers");
        return numbers ? numbers->property("text").toString() : QString();
    }

    const TestBackend backend;

private:
    const QLocale m_before;
};

// A caption is read as its panel is made: on a profile that never had a dictionary, the panels wait hidden for the
// configuration and the scene is then made once more, in the device's language.
TEST_F(FreshProfile, TheFirstSceneSpeaksTheDevicesLanguage)
{
    Restart();
    LoadScene("DrawLine");
    EXPECT_TRUE(Caption().startsWith("每帧记录")) << Caption().toStdString();
    EXPECT_EQ(FindObject("DevSceneTitle")->property("text").toString(), "DrawLine");
}

// A backend that is slow to answer keeps the panels hidden for a moment only, and the scene is not made again under
// the user's hands when the answer comes late: the next scene speaks the language.
TEST_F(FreshProfile, ASlowDictionaryLeavesTheShowingSceneAsItIs)
{
    backend.Delay("getSysConfigList", 3000, BackendControl::Once);
    Restart();
    LoadScene("DrawLine");
    EXPECT_TRUE(Caption().startsWith("Logged every frame")) << Caption().toStdString();
    const QQuickItem* const shown = FindObject("DrawLineNumbers");
    ASSERT_TRUE(StepUntil([] { return GameEntry::UserData->HasDictionary(); }, std::chrono::seconds(20)));
    Frames(5);
    EXPECT_EQ(FindObject("DrawLineNumbers"), shown) << "the scene was made again after it showed";

    LoadScene("DrawLine");
    EXPECT_TRUE(Caption().startsWith("每帧记录")) << Caption().toStdString();
}
