/*
 * Tests scene changes and what they must keep or destroy, along with camera depths, procedures,
 * window shapes, build information and asset loading. ChangeScene and LoadAssest only ask for
 * work, which is done as frames are stepped, so the tests look at the state both before and after
 * Frames. The procedures write into the probe pages' trace, which lets one string show the order
 * of events.
 */
#include "platform/engine/SceneObjects.h"
#include "platform/framework/DataNodeComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Procedure.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/Tools.h"
#include "shell/events/SharedEvents.h"
#include "shell/pools/GlobalCoroutine.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "tests/support/Pages.h"
#include "tests/support/SteppedShell.h"

class SecondProcedure : public ProcedureBase {
    void OnEnter() override { ProbeForm::trace << "second.enter"; }
    void OnLeave(bool isShutdown) override { ProbeForm::trace << (isShutdown ? "second.shutdown" : "second.leave"); }
};

// Notes "too early" if it is entered before the UI stack exists, and hands over to SecondProcedure
// at its first update.
class FirstProcedure : public ProcedureBase {
    Q_OBJECT

    void OnEnter() override { ProbeForm::trace << (GameEntry::UIStack ? "first.enter" : "too early"); }
    void OnUpdate(float, float) override { ChangeState<SecondProcedure>(); }
    void OnLeave(bool) override { ProbeForm::trace << "first.leave"; }
};

namespace {

using Scenes = Pages<SteppedShell>;

// The running coroutine owns a share of the counter, so the use count tells whether its frame has
// been freed. The loop has no end; only destroying the routine stops it.
Routine CountFrames(std::shared_ptr<int> count)
{
    for (;; ++*count)
        co_await NextFrame();
}

TEST_F(Scenes, AChangeWaitsForItsCallerAndLeavesNothingOfTheOldFramework)
{
    // QPointers turn null when their objects are deleted, which lets the test tell destroyed
    // objects from hidden ones.
    const QPointer<ProbeForm> page = Open("A");
    const QPointer<UIComponent> oldManager = GameEntry::UI.get();
    GameEntry::DataNode->SetData("node", 7);
    GameEntry::Setting->SetInt("setting", 7);
    GameEntry::UIStack->ShowLoadingPop("Loading...");
    // Throws away the steps noted so far, so that the later comparison holds only what the change
    // causes.
    Steps();

    // Both requests come before any frame has run. The page and its data must still be there
    // afterwards, and the trace must show a single shutdown.
    GameEntry::ChangeScene("Mole");
    GameEntry::ChangeScene("Test");
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(*GameEntry::DataNode->GetData<int>("node"), 7);

    Frames();
    EXPECT_EQ(Steps(), "A.cover A.hide A.shutdown");
    EXPECT_TRUE(page.isNull() && oldManager.isNull());
    EXPECT_EQ(OpenForms(), "");
    EXPECT_EQ(Popup("Loading"), nullptr);
    EXPECT_EQ(GameEntry::DataNode->GetData<int>("node"), nullptr);
    // Settings outlast the change, unlike the data node checked just before, which belongs to the
    // old framework.
    EXPECT_EQ(GameEntry::Setting->GetInt("setting"), 7);

    EXPECT_FALSE(GameEntry::WebSocket);
    LoadScene("Mole");
    // The Mole layout is a bare Item without a framework, so reaching for the UI component there
    // throws instead of giving a stale one.
    EXPECT_THROW(GameEntry::UI->VerticalScreen(), Error);
}

TEST_F(Scenes, AnUnknownSceneLeavesThePresentOne)
{
    const LogCapture log;
    Open("A");
    GameEntry::ChangeScene("Nowhere");
    Frames();
    EXPECT_EQ(OpenForms(), "A");
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(Scenes, AGameComesAndGoesBesideTheFramework)
{
    Open("A");
    // Loaded additively, so page A stays open while the scene name and the active flag follow the
    // game.
    LoadGame();
    EXPECT_TRUE(MiscUtils::SceneActive());
    EXPECT_EQ(MiscUtils::SceneName, "Mole");

    SceneManager::Instance().UnloadScene("Mole");
    Frames();
    EXPECT_FALSE(MiscUtils::SceneActive());
    EXPECT_EQ(MiscUtils::SceneName, "Test");
    EXPECT_EQ(OpenForms(), "A");
}

TEST_F(Scenes, TheCamerasDepthsDecideWhichSceneShows)
{
    AddLayout(AssetKind::Scene, "Torch", "Rectangle { color: 'green'; SceneCamera { depth: -5 } }");
    Open("A");
    SceneManager::Instance().LoadScene("Torch", LoadSceneMode::Additive);
    Frames();
    // The centre of the 540 by 960 portrait window.
    const auto middle = [] { return Screen::Instance().Window().grabWindow().pixelColor(270, 480); };
    EXPECT_EQ(middle(), QColor(36, 42, 56));
    // Torch's camera has depth -5. Lowering the main camera to -10 puts it below that, so the
    // green rectangle covers the page.
    Tools::ChangeMainCameraDepth(-10);
    EXPECT_EQ(middle(), QColor("green"));
}

TEST_F(Scenes, RunOneProcedureAtATime)
{
    qmlRegisterType<FirstProcedure>("Korvato.Test", 1, 0, "FirstProcedure");
    // The first update already leaves FirstProcedure, and the scene change then ends the second
    // with isShutdown set, hence "second.shutdown" and not "second.leave".
    LoadSceneWith("entrance: FirstProcedure {}");
    Frames(3);
    LoadSceneWith({});
    EXPECT_EQ(Steps(), "first.enter first.leave second.enter second.shutdown");
}

// Each round opens pages, popups, toasts, routines and a pooled item, then changes the scene with
// all of that in progress. Leaks show up as a higher object count or as extra owners of the
// counter.
TEST_F(Scenes, TwoHundredChangesInFullSwingLeaveNothingBehind)
{
    AddLayout(AssetKind::Popup, "Question", "Dialog { DialogText { text: 'Sure?' } }");
    AddLayout(AssetKind::Template, "Row", "ListRow { text: 'Row' }");
    const auto frames = std::make_shared<int>();
    std::vector<std::function<void()>> lateReplies;
    int answered = 0;
    const auto objectCount = [] { return Screen::Instance().Stage()->findChildren<QObject*>().size(); };
    qsizetype settledCount = 0;

    for (int round = 0; round < 200; ++round) {
        ProbeForm* const page = Open("A");
        Click("A>B");
        page->StartCoroutine(CountFrames(frames));
        CoroutineNotBehavior::StartCoroutine(CountFrames(frames));
        // The wrapped reply is kept until every page is gone. Calling it then must neither reach
        // the counter nor touch the dead page.
        lateReplies.push_back(page->WhileOpen([&] { ++answered; }));
        KorvatoObjectPool::Instance()->Spawn("Row", page->item());
        GameEntry::UIStack->ShowToastPop(QString::number(round));
        GameEntry::UIStack->ShowToastPop("Queued");
        GameEntry::UIStack->ShowLoadingPop("Loading...");
        GameEntry::UIStack->QuitApp();
        UIPopup* const dialog = UIPopup::ShowPopup("Question");
        // The game is loaded in every third round and zero to three frames run before the change,
        // so the combinations repeat only after 12 rounds.
        if (round % 3 == 0)
            LoadGame();
        Frames(round % 4);
        dialog->Hide();
        GameEntry::UI->CloseUIForm(Form("B"));

        // Asked for in the middle of a frame, with another event still queued.
        GameEntry::Event->Subscribe<WebRequestFailEvent>(page, [](const auto& event) {
            GameEntry::ChangeScene("Test");
            GameEntry::Event->Fire(WebRequestFailEvent::Create(event.ResopnCode));
        });
        GameEntry::Event->Fire(WebRequestFailEvent::Create(401));
        Frames(2);
        ASSERT_EQ(OpenForms(), "");
        // Measured after the first round and not before it, so that objects made once and then
        // kept do not count as leaks.
        if (round == 0)
            settledCount = objectCount();
    }

    for (const auto& reply : lateReplies)
        reply();
    EXPECT_EQ(answered, 0);
    // Only the test's own pointer may remain; a routine still alive would hold another share.
    EXPECT_EQ(frames.use_count(), 1) << "every routine has been freed";
    EXPECT_EQ(objectCount(), settledCount);
    EXPECT_FALSE(Engine::Instance().IsQuitting());
}

TEST_F(Scenes, TheStageTurnsAndScalesWithTheWindow)
{
    Screen& screen = Screen::Instance();
    // Maps the stage's own rectangle through its scale and rotation into window coordinates.
    const auto stageInWindow = [&] { return screen.Stage()->mapRectToScene(screen.Stage()->boundingRect()); };
    const QQuickItem* const page = Open("A")->item();
    GameEntry::UI->HorizontalScreen();
    Frames();
    EXPECT_EQ(screen.Window().size(), QSize(960, 540));
    EXPECT_EQ(page->size(), QSizeF(1920, 1080));

    // Turns the window only: the reference resolution stays at the landscape 1920 by 1080 until
    // VerticalScreen is called.
    GameEntry::UI->RotateScreen(ScreenOrientation::Portrait);
    Frames();
    EXPECT_EQ(screen.Window().size(), QSize(540, 960));
    EXPECT_EQ(GameEntry::UI->GetCurrentCanvasScalerReferenceResolution(), QSizeF(1920, 1080));

    GameEntry::UI->VerticalScreen();
    // The page stays 1080 units wide, so 270 pixels mean a scale of 1/4. A height of 560 then
    // gives 2240 units, and a width of 670 leaves (670 - 270) / 2 = 200 pixels on each side.
    const std::pair<QSize, QRectF> shapes[] = {
        {{270, 480}, {0, 0, 270, 480}},
        {{270, 560}, {0, 0, 270, 560}},   // a tall phone: the page grows
        {{670, 480}, {200, 0, 270, 480}}, // a wide window: the page is centred
    };
    for (const auto& [window, expected] : shapes) {
        screen.Window().resize(window);
        Frames();
        EXPECT_EQ(stageInWindow(), expected);
        EXPECT_EQ(page->width(), 1080);
    }

    // The window was last 670 by 480. Turning it swaps the sides it has now rather than going back
    // to a default size.
    GameEntry::UI->SetAutoRotate(false, true);
    Frames();
    EXPECT_EQ(screen.Window().size(), QSize(480, 670));
}

TEST_F(Scenes, ReadTheirBuildInformationIfThereIsAny)
{
    const QString path = profile.filePath("build.json");
    const QByteArray text = R"({"GameVersion":"2.1","InternalGameVersion":21,"CheckVersionUrl":"u"})";
    // Registered before the file is written, so the first InitBuildInfo meets a known asset with
    // nothing behind it.
    Assets::Instance().Add({{AssetKind::File, "BuildInfo", path}});
    const LogCapture log;
    GameEntry::BuiltinData->InitBuildInfo();
    EXPECT_FALSE(GameEntry::BuiltinData->BuildInfo());

    WriteFile(path, text);
    GameEntry::BuiltinData->InitBuildInfo();
    // The capture began before the failed attempt, so the exact list also proves that a missing
    // file logs nothing.
    EXPECT_EQ(log.Lines(), QStringList({"BuildInfoText: " + text, "InternalGameVersion: 21", "CheckVersionUrl: u",
                                        "GameVersion: 2.1"}));
}

TEST_F(Scenes, LoadAssetsLaterAndIgnoreThoseThatFail)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(profile.filePath("good.png")));
    WriteFile(profile.filePath("damaged.png"), "not a picture");
    std::vector<QSize> loaded;
    // All three are requested, but the callback may run only for the readable picture, and not
    // before a frame has passed. The single size of 3 by 2 shows that the other two never reached
    // it.
    for (const QString name : {"good.png", "damaged.png", "missing.png"}) {
        Assets::Instance().Add({{AssetKind::File, name, profile.filePath(name)}});
        Tools::LoadAssest(name,
                          [&](auto&, const QVariant& asset, float) { loaded.push_back(asset.value<QImage>().size()); });
    }
    EXPECT_TRUE(loaded.empty());
    Frames();
    EXPECT_EQ(loaded, std::vector{QSize(3, 2)});
}

} // namespace

#include "SceneTest.moc"
