#include "backend/userdata/UserDataConfigComponent.h"
#include "devscenes/DevScenesLayouts.h"
#include "devscenes/charts/RandomLineData.h"
#include "devscenes/media/SetPlayURL.h"
#include "devscenes/media/TestVideo.h"
#include "devscenes/procedures/TestProcedures.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "tests/support/SteppedDevScenes.h"

#include <QTest>

namespace {

class MediaScenes : public SteppedDevScenes {
protected:
    MediaScenes()
    {
        Devices::Install<VideoPlayback, MpvVideoPlayback>();
        // The clips that the build makes, beside the executables.
        Assets::Instance().Add(TestVideoAssets(ExecutablePath("content/devscenes")));
    }

    void Key(Qt::Key key)
    {
        QTest::keyClick(&Screen::Instance().Window(), key);
        Frames();
    }
};

} // namespace

// Return plays and pauses; A, S and D go on in the clip of that resolution where the last one was, playing on only
// when it played; F goes to 5 s.
TEST_F(MediaScenes, TheVideoPlaysPausesSwitchesAndSeeks)
{
    LoadScene("TestVideo");
    TestVideo* const test = FindObjectOfType<TestVideo>();
    ASSERT_NE(test, nullptr);
    VideoPlayer* const player = test->videoPlayer();
    ASSERT_NE(player, nullptr);
    int plays = 0, pauses = 0;
    const QObject counter;
    test->OnPlay.Add(&counter, [&] { ++plays; });
    test->OnPause.Add(&counter, [&] { ++pauses; });
    const auto frameLines = [&] { return player->Frame().isNull() ? 0 : player->Frame().height(); };
    ASSERT_TRUE(StepUntil([&] { return frameLines() == 360; })) << test->failure.text().toStdString();
    EXPECT_FALSE(test->playing());

    Key(Qt::Key_Return);
    ASSERT_TRUE(StepUntil([&] { return player->IsPlaying() && player->Time() > 1; }));
    EXPECT_TRUE(test->playing());
    EXPECT_EQ(plays, 1);

    const double before = player->Time();
    Key(Qt::Key_A);
    EXPECT_EQ(test->clip(), 2);
    ASSERT_TRUE(StepUntil([&] { return frameLines() == 480 && player->IsPlaying(); }));
    EXPECT_GE(player->Time(), before - 0.1);
    // The new clip's start is a start too.
    EXPECT_EQ(plays, 2);

    Key(Qt::Key_Return);
    EXPECT_FALSE(test->playing());
    EXPECT_EQ(pauses, 1);
    const double paused = player->Time();
    Key(Qt::Key_S);
    ASSERT_TRUE(StepUntil([&] { return frameLines() == 720; }));
    EXPECT_EQ(test->clip(), 3);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_NEAR(player->Time(), paused, 0.1);

    Key(Qt::Key_F);
    ASSERT_TRUE(StepUntil([&] { return std::abs(player->Time() - TestVideo::SeekSeconds) < 0.05; }));
    Key(Qt::Key_D);
    ASSERT_TRUE(StepUntil([&] { return frameLines() == 1080; }));
    EXPECT_NEAR(player->Time(), TestVideo::SeekSeconds, 0.1);

    // Played to its end, the clip stops and says so.
    Key(Qt::Key_Return);
    ASSERT_TRUE(StepUntil([&] { return pauses == 2; }));
    EXPECT_FALSE(test->playing());
    EXPECT_EQ(plays, 3);
}

// A clip that is not there says so on the panel, which goes on taking keys.
TEST_F(MediaScenes, AMissingClipSaysSo)
{
    LoadScene("TestVideo");
    TestVideo* const test = FindObjectOfType<TestVideo>();
    ASSERT_NE(test, nullptr);
    test->video2 = profile.filePath("none.mp4");
    Key(Qt::Key_A);
    EXPECT_EQ(test->clip(), 2);
    const QString failed = GameEntry::GetLocalText("The video cannot be played: %1").arg("");
    ASSERT_TRUE(StepUntil([&] { return test->failure.text().startsWith(failed); }))
        << test->failure.text().toStdString();
    Key(Qt::Key_S);
    ASSERT_TRUE(StepUntil([&] { return test->videoPlayer()->Frame().height() == 720; }));
    EXPECT_EQ(test->failure.text(), "");
}

// The button plays what the field names, and says when there is nothing to play or it cannot be played.
TEST_F(MediaScenes, TheTypedAddressPlays)
{
    LoadScene("SetPlayURL");
    SetPlayURL* const panel = FindObjectOfType<SetPlayURL>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->playState.text(), GameEntry::GetLocalText("Type an address and play it"));
    emit panel->play.clicked();
    EXPECT_EQ(panel->playState.text(), GameEntry::GetLocalText("Type the address of a video first"));

    panel->url.edit(profile.filePath("nothing.mp4"));
    emit panel->play.clicked();
    const QString failed = GameEntry::GetLocalText("The video cannot be played: %1").arg("");
    ASSERT_TRUE(StepUntil([&] { return panel->playState.text().startsWith(failed); }));

    panel->url.setText(ExecutablePath("content/devscenes/TestVideo-480.mp4"));
    emit panel->play.clicked();
    ASSERT_TRUE(StepUntil([&] { return panel->videoPlayer()->Frame().height() == 480; }));
    EXPECT_EQ(panel->playState.text(), GameEntry::GetLocalText("Playing"));
}

// The chart gets 100 entries labelled "0" to "99", each a whole number from 1 to 99.
TEST_F(MediaScenes, TheLineChartHasItsHundredRandomEntries)
{
    LoadScene("RandomLineData");
    const QQuickItem* const chart = FindObject("RandomLineChart");
    ASSERT_NE(chart, nullptr);
    const QStringList labels = chart->property("labels").toStringList();
    const QVariantList values = chart->property("values").toList();
    ASSERT_EQ(labels.size(), 100);
    ASSERT_EQ(values.size(), 100);
    for (int entry = 0; entry < 100; ++entry) {
        EXPECT_EQ(labels[entry], QString::number(entry));
        const double value = values[entry].toDouble();
        EXPECT_TRUE(value >= 1 && value <= 99 && value == std::floor(value)) << value;
    }
    EXPECT_EQ(chart->property("count").toInt(), 100);
}

// Each test procedure enters its scene's framework: one logs when the resources are ready, the other logs the
// system's parts not to move as JSON and opens the settings page.
TEST_F(MediaScenes, TheTestProceduresLogTheirLines)
{
    if (TestProcedures().size() < 2)
        GTEST_SKIP() << "this build carries no test procedures";
    {
        LogCapture log;
        LoadScene("TestProcedureMypage");
        Frames(3);
        EXPECT_TRUE(log.Contains("初始化完成"));
    }
    SysConfigList config;
    config.data = {{.configKey = "DontMoveParts", .configValue = R"({"PartNames":["Knee","Lower back"]})"}};
    GameEntry::UserData->WriteSysConfig(config);
    AddLayout(AssetKind::Form, TestProcedureMyMessage::FormAssetName, "Page { UIViewForm {} }");
    LogCapture log;
    LoadScene("TestProcedureMyMessage");
    Frames(3);
    EXPECT_TRUE(log.Contains(R"({"PartNames":["Knee","Lower back"]})"));
    EXPECT_TRUE(GameEntry::UI->HasUIForm("Assets/_Brennolt/Prefab/My/UIForm/UIView_E00_SettingHome.prefab"));
}

// A build that lists no test procedure has no scene of them.
TEST(DevScenesTable, CarriesTheTestProceduresOnlyWhenListed)
{
    const auto scenes = [](const QStringList& listed) {
        QStringList names;
        for (const Asset& row : DevScenesLayouts(listed)) {
            if (row.kind == AssetKind::Scene && row.name.startsWith("TestProcedure"))
                names << row.name;
        }
        return names;
    };
    EXPECT_TRUE(scenes({}).isEmpty());
    EXPECT_EQ(scenes({"TestProcedureMypage"}), QStringList{"TestProcedureMypage"});
    EXPECT_EQ(scenes({"TestProcedureMyMessage", "TestProcedureMypage"}),
              QStringList({"TestProcedureMyMessage", "TestProcedureMypage"}));
}
