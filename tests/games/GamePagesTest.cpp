/*
 * Steps the app frame by frame from a tile on the Game tab through the detail page and the mask
 * into a game scene and out again, and checks what is shown, loaded and sent on the way. The
 * fixture signs a user in and gives the scene "Mole" a small layout, so that tests can count the
 * loaded copies of it. Pages are looked up by their keys, and buttons are mostly pressed by
 * emitting their signals. The player's pose goes in through the static InputHelper::PhotoSSI.
 * Pages and scenes need frames to change, so most checks follow a call of Frames, Advance or
 * StepUntil.
 */
#include "backend/analytics/AnalyticsEvents.h"
#include "device/permission/PermissionSpecification.h"
#include "games/input/InputHelper.h"
#include "games/pages/G01_GamesPage.h"
#include "games/pages/G02_DetailPage.h"
#include "games/pages/GamePoseControl.h"
#include "games/pages/View_GameDetail.h"
#include "games/pages/View_GameMaskUI.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedGames.h"
#include "tests/support/TestBackend.h"
#include "training/catalogue/CourseToShowItemUI.h"
#include "training/details/CourseSecitionGroup.h"

#include <QJsonArray>

namespace Keys = UIFormAssetNames;

namespace {

/// Opens what QObject keeps to itself: how many handlers a signal has. A pointer to the protected member, taken
/// through a class of our own, is called on the sender as it is, without pretending that it is of that class.
struct SignalPeek : QObject {
    // The signal has to be written with the SIGNAL macro, as QObject::receivers expects the code
    // digit which that puts in front. A slot that is connected twice counts twice, and that is how
    // a repeated connection shows.
    static int Receivers(const QObject* sender, const char* signal)
    {
        return (sender->*(&SignalPeek::receivers))(signal);
    }
};

int Handlers(const QObject* sender, const char* signal)
{
    return SignalPeek::Receivers(sender, signal);
}

// Goes by the reference resolution of the screen, not by a window. The comparison is strict, so a
// square one counts as portrait.
bool Landscape()
{
    const QSizeF reference = Screen::Instance().referenceResolution();
    return reference.width() > reference.height();
}

// Counts the entries of the list instead of asking whether it contains the scene, because the same
// scene loaded twice has to give 2.
int Copies(const QString& scene)
{
    return int(SceneManager::Instance().LoadedScenes().count(scene));
}

/// A signed-in user on the Game tab. The game scene "Mole" is a small one that carries the end-of-game buttons.
class GamePages : public SteppedGames {
protected:
    // The order matters: the addresses and the consent are set before Restart, so that the run
    // starts with them, and the tab is opened only for a signed-in user.
    GamePages()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        // Derived from the address of the same test backend, so that Events can read the records
        // back from it.
        settings.AnalyticsAddress = BackendProcess::AnalyticsAddressOf(backend.HttpAddress());
        Preferences::Instance().SetString("PrivacyStr", "1"); // consented, so that analytics leave
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        AddLayout(AssetKind::Scene, "Mole", "Item { GamePoseButtons { anchors.centerIn: parent } }");
        GameEntry::UIStack->OpenTab(Keys::UIView_G01_HomePage);
        Frames();
        // Null if the form is missing or of another type, which the tests that use it at once
        // assert. The QPointer also turns null if the page is destroyed.
        games = dynamic_cast<G01_GamesPage*>(GameEntry::UI->GetUIForm(Keys::UIView_G01_HomePage));
        // A static outlives the fixture: a pose left by the previous test would otherwise be there
        // for the next game scene to read.
        InputHelper::PhotoSSI = nullptr;
    }

    /// The stops of the pose input so far.
    int StoppedInputs() const { return int(log.Lines().count("Stop")); }

    template <typename Form>
    static Form* Showing(const QString& key)
    {
        // A form that has been closed can still be found by its key, so being found is not enough.
        // Missing, hidden and of another type all give null.
        auto* const form = dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
        return form && form->Visible() ? form : nullptr;
    }

    /// From the Mole tile through its details to the mask.
    View_GameMaskUI* OpenMoleMask()
    {
        // Has to start with the tab showing, since it clicks the tile. It gives null if the
        // details do not come up.
        Click("Mole");
        Frames();
        auto* const detail = Showing<View_GameDetail>(Keys::View_GameDetail);
        if (!detail)
            return nullptr;
        emit detail->startPlay.clicked();
        Frames(2);
        // Visibility is left to the caller. After the two frames the mask has also loaded its
        // scene, provided that the camera permission is there.
        return dynamic_cast<View_GameMaskUI*>(GameEntry::UI->GetUIForm(Keys::View_GameMaskUI));
    }

    static GamePoseControl* PoseControl()
    {
        // Exactly one copy is demanded because the search hands out a single object, and with two
        // copies loaded it could be that of the wrong scene. No copy gives null as well.
        return Copies("Mole") == 1 ? FindObjectOfType<GamePoseControl>() : nullptr;
    }

    /// The reference pose of a hold, as the pose input would give it for a player who takes it.
    static Korvato::PhotoSSIPtr PoseOf(MatchPose* hold)
    {
        // Init comes first, as the reference poses are read right after it. The first of them goes
        // into an object of its own, which can stay in InputHelper::PhotoSSI when the hold is gone
        // with its scene.
        hold->Init();
        return hold->_orgPhotoSSI.empty() ? nullptr : std::make_shared<Korvato::PhotoSSIData>(hold->_orgPhotoSSI[0]);
    }

    /// The records of an analytics event that have arrived, once as many as expected have.
    QList<QJsonObject> Events(const QString& event, qsizetype expected)
    {
        // If the records do not come, the expectation fails but the method still returns what it
        // has. Callers therefore assert the size before they index the list.
        QList<QJsonObject> found;
        EXPECT_TRUE(StepUntil([&] {
            Advance(0.2f); // the records of a second leave together
            // The backend's whole list is read again on each step. Without clearing, a record seen
            // in two steps would count twice, and one click could pass for two.
            found.clear();
            for (const QJsonValue record : backend.Analytics()) {
                if (record["event"] == event)
                    found << record.toObject();
            }
            // At least as many, not exactly: a surplus record is returned too, so that the
            // caller's comparison of the size can fail on it.
            return found.size() >= expected;
        }));
        return found;
    }

    TestBackend backend;
    QPointer<G01_GamesPage> games;
    // Initialised before the constructor's body runs, so it already captures during Restart.
    // StoppedInputs therefore counts over the whole test.
    const LogCapture log;
};

TEST_F(GamePages, EachTileOpensItsGameAndOtherButtonsNothing)
{
    ASSERT_TRUE(games && games->Visible());
    // Each game's length is that of its run: whack-a-mole 120 s, torch 60 s, reaction flow 90 s.
    const struct {
        // The duration is what the course record holds, the length what the pages show, and the
        // seconds what the run gets. For 90 s these are 1'30, 01'30'' and 90.
        QString button, name, scene, duration, length;
        int seconds;
    } tiles[] = {{"Mole", "踩地鼠", "Mole", "2'00", "02'00''", 120},
                 {"Torch", "传火炬", "Torch", "1'00", "01'00''", 60},
                 {"ReactionFlow", "节奏点", "ReactionFlow", "1'30", "01'30''", 90}};

    // Pressed before any tile, so that an event sent by either of them would come first in the
    // list checked at the end.
    Click("Wall");
    Click("CourseToShow");
    Frames();
    EXPECT_EQ(GameEntry::UI->CurrentUIForm(), games.data()) << "no other name opens a page";

    for (const auto& [button, name, scene, duration, length, seconds] : tiles) {
        SCOPED_TRACE(button.toStdString());
        EXPECT_EQ(games->lengthOf(button), length) << "the tile";
        Click(button);
        Frames();
        auto* const detail = Showing<View_GameDetail>(Keys::View_GameDetail);
        ASSERT_TRUE(detail);
        EXPECT_FALSE(games->Visible());
        ASSERT_TRUE(detail->_courseData);
        EXPECT_EQ(detail->_courseData->GameScene, scene);
        EXPECT_EQ(detail->_courseData->GameDuration, duration);
        EXPECT_EQ(detail->CourseName.text(), name);
        EXPECT_FALSE(detail->CoverImage.image().isNull()) << "the game's own cover";
        ASSERT_TRUE(detail->GameLink());
        EXPECT_EQ(detail->GameLink()->Duration.text(), length);
        EXPECT_EQ(detail->DurationText.text(), length) << "the page's figure and its level row say one length";
        EXPECT_FALSE(detail->CaloriesText.text().isEmpty());
        EXPECT_FALSE(detail->DifficultyText.text().isEmpty());
        EXPECT_FALSE(detail->GameLink()->RankBtn.active() || detail->GameLink()->ExplainBtn.active());
        EXPECT_FALSE(detail->GameLink()->Toggle.isOn());
        // A static that keeps its value from one tile to the next. The three lengths differ, so a
        // value left by the tile before shows up here.
        EXPECT_EQ(GameBPM::gameBarTime, seconds);
        EXPECT_FALSE(Landscape());
        PressBack();
        EXPECT_TRUE(games->Visible());
    }

    // One click each, in order: the names pressed before them sent nothing.
    const QList<QJsonObject> clicks = Events("game_click", 3);
    // Fatal, because the loop below indexes three records.
    ASSERT_EQ(clicks.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(clicks[i]["properties"]["game_name"].toString(), tiles[i].name);
}

TEST_F(GamePages, WallCardsComeFromTheLayoutWithTheUnclickablePlaceholderLast)
{
    ASSERT_TRUE(games);
    const std::vector<QPointer<QQuickItem>>& cards = games->Cards();
    // One card for each entry of testCreate, and the placeholder.
    ASSERT_EQ(cards.size(), size_t(games->testCreate.size() + 1));
    // Two real games at least, so that the loop below has something to compare with the
    // placeholder.
    ASSERT_GE(cards.size(), 3u);
    const auto record = [](QQuickItem* card) { return *GetComponent<CourseToShowItemUI>(card)->CourseToShowInfo(); };
    EXPECT_EQ(record(cards.back()).courseName, "G01.Stay tuned");
    EXPECT_EQ(record(cards.back()).courseUuid, G01_GamesPage::PlaceholderUuid);
    EXPECT_FALSE(cards.back()->isEnabled());
    // Laid out last, below or after the others.
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        EXPECT_TRUE(cards[i]->isEnabled());
        EXPECT_FALSE(GetComponent<CourseToShowItemUI>(cards[i])->_collect.active()) << "no favourite on a game";
        // Either coordinate will do, since the cards may wrap into rows: a last card that starts a
        // new row is below the others but not to the right of them.
        EXPECT_TRUE(cards.back()->y() > cards[i]->y() || cards.back()->x() > cards[i]->x());
    }

    // Emitting the signal goes past the disabled state of the item, so this checks that the page
    // itself does nothing for the placeholder.
    QMetaObject::invokeMethod(cards.back(), "clicked");
    Frames();
    EXPECT_EQ(GameEntry::UI->CurrentUIForm(), games.data());

    const QString first = record(cards.front()).courseName;
    QMetaObject::invokeMethod(cards.front(), "clicked");
    Frames();
    auto* const wall = Showing<G02_DetailPage>(Keys::View_G02_GameDetail);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->CourseName.text(), first);
    EXPECT_EQ(wall->gameBarTime, 98);
    const QList<QJsonObject> clicks = Events("game_click", 1);
    // Exactly one, so the click on the placeholder has sent nothing.
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0]["properties"]["game_name"].toString(), first);

    PressBack();
    EXPECT_TRUE(games->Visible());
}

TEST_F(GamePages, TheMaskLoadsOneCopyOfTheGameHoweverOftenItIsRevealed)
{
    View_GameMaskUI* const mask = OpenMoleMask();
    ASSERT_TRUE(mask && mask->Visible());
    EXPECT_EQ(View_GameMaskUI::Ins, mask);
    EXPECT_EQ(Copies("Mole"), 1);
    EXPECT_TRUE(mask->loadingUI.active());
    EXPECT_TRUE(Landscape());
    EXPECT_EQ(*VarCurrentGameScene::Get(), "Mole");

    // Covered and revealed twice, within a frame and across frames.
    for (int round = 0; round < 2; ++round) {
        // Opened and closed by its number without a frame between, so the mask is covered and
        // revealed at once. The frames that follow let anything started by the reveal come out.
        const int covering = GameEntry::UI->OpenUIForm(Keys::View_G02_GameDetail);
        ASSERT_NE(covering, 0);
        GameEntry::UI->CloseUIForm(covering);
        Frames(2);
    }
    EXPECT_EQ(Copies("Mole"), 1);
    PermissionSpecification* const permission = mask->_PermissionSpecification;
    ASSERT_TRUE(permission);
    // Were the mask to connect on each reveal without disconnecting, there would be three handlers
    // by now, one from the opening and two from the rounds, and a single grant would be handled
    // three times.
    EXPECT_EQ(Handlers(permission, SIGNAL(isPermission(bool))), 1);
    EXPECT_EQ(Handlers(permission, SIGNAL(isRefused(bool))), 1);
    EXPECT_EQ(Handlers(permission, SIGNAL(isGameBack(bool))), 1);

    // A grant that comes now changes nothing either.
    emit permission->isPermission(true);
    Frames(2);
    EXPECT_EQ(Copies("Mole"), 1);
}

TEST_F(GamePages, AMaskWithoutAGameLoadsNothingAndGoesBack)
{
    // The mask gets a bare string as its data. It names a scene that exists, but it is not to be
    // taken for a game.
    GameEntry::UIStack->PushAndOpen(Keys::View_GameMaskUI, QString("Mole"));
    Frames(2);
    const auto* const mask = GameEntry::UI->GetUIForm(Keys::View_GameMaskUI);
    // The form may be gone or merely hidden; both count as having gone back.
    EXPECT_FALSE(mask && mask->Visible());
    EXPECT_TRUE(games->Visible());
    // The whole list is compared, so a scene loaded under any other name would be noticed too.
    EXPECT_EQ(SceneManager::Instance().LoadedScenes(), QStringList{"Test"});
}

TEST_F(GamePages, APermissionGivenInTheSettingsMeanwhileIsNoticedOnReturn)
{
    // Withheld before the mask opens, since the mask asks for the permission as it comes up.
    Permission().withheld << Permissions::Camera;
    View_GameMaskUI* const mask = OpenMoleMask();
    ASSERT_TRUE(mask && mask->Visible());
    EXPECT_TRUE(Popup("PermissionSpecification"));
    EXPECT_EQ(Copies("Mole"), 0);
    EXPECT_FALSE(mask->loadingUI.active());

    // Back without it: the mask waits.
    FrameLoop::Instance().NotifyFocus(true);
    Frames(2);
    EXPECT_EQ(Copies("Mole"), 0);
    EXPECT_TRUE(mask->Visible());

    Permission().withheld.clear();
    FrameLoop::Instance().NotifyFocus(true);
    Frames(2);
    EXPECT_EQ(Copies("Mole"), 1);
    EXPECT_TRUE(mask->loadingUI.active());
    EXPECT_TRUE(Landscape());
    EXPECT_FALSE(Popup("PermissionSpecification")) << "no tips stand over the game";
}

TEST_F(GamePages, TheWayToTheSettingsClosesTheMaskAndTheNextMaskWaitsForThePermission)
{
    Permission().withheld << Permissions::Camera;
    Permission().answer = PermissionAnswer::DeniedForGood;
    View_GameMaskUI* const mask = OpenMoleMask();
    ASSERT_TRUE(mask && mask->Visible());
    // An ASSERT in a lambda returns from the lambda only, so the test goes on after a missing
    // popup. The time at the end passes before the next popup is looked up.
    const auto press = [this](const QString& popup, int button) {
        ASSERT_TRUE(Popup(popup)) << qPrintable(popup);
        emit Popup(popup)->button(button)->clicked();
        Advance(0.3f);
    };
    press("PermissionSpecification", 0);
    press("AuthorizationPop", 1); // to the system settings
    Frames(2);
    EXPECT_FALSE(mask->Visible());
    EXPECT_TRUE(Showing<View_GameDetail>(Keys::View_GameDetail));
    EXPECT_EQ(Copies("Mole"), 0);

    // Back from the settings still without it, and on to the game again: this mask asks afresh and stays.
    FrameLoop::Instance().NotifyFocus(true);
    Frames(2);
    // Leads from the detail page to the tab, where OpenMoleMask has to start.
    PressBack();
    Frames();
    // The same form object is used again, so nothing remembered from its first showing, such as
    // the way to the settings, may close it when the focus returns.
    ASSERT_EQ(OpenMoleMask(), mask);
    FrameLoop::Instance().NotifyFocus(true);
    Frames(2);
    EXPECT_TRUE(mask->Visible());
    EXPECT_TRUE(Popup("PermissionSpecification"));
    EXPECT_EQ(Copies("Mole"), 0);
}

TEST_F(GamePages, HoldingTheBackPoseEndsTheGameOnTheDetailPage)
{
    View_GameMaskUI* const mask = OpenMoleMask();
    ASSERT_TRUE(mask);
    // Turns null when the scene destroys the component, which the wait below relies on. A plain
    // pointer would dangle.
    const QPointer<GamePoseControl> control = PoseControl();
    ASSERT_TRUE(control && control->MatchPoseBack && control->MatchPoseReplay);
    InputHelper::PhotoSSI = PoseOf(control->MatchPoseBack);
    ASSERT_TRUE(InputHelper::PhotoSSI);

    // Long enough for the hold to have begun and too short for it to end, so both states can be
    // checked with the scene still loaded.
    Advance(1);
    EXPECT_TRUE(control->skeleton.active()) << "the player is drawn";
    EXPECT_TRUE(control->MatchPoseBack->IsHolding());
    EXPECT_FALSE(control->MatchPoseReplay->IsHolding()) << "the other pose is not taken by it";
    EXPECT_EQ(Copies("Mole"), 1);

    // Held on to its end, the scene goes with this component.
    EXPECT_TRUE(StepUntil([&] { return control.isNull(); }));
    Frames(2);
    EXPECT_EQ(Copies("Mole"), 0);
    EXPECT_FALSE(Landscape());
    EXPECT_FALSE(mask->Visible());
    EXPECT_TRUE(Showing<View_GameDetail>(Keys::View_GameDetail));
    EXPECT_EQ(StoppedInputs(), 1);
}

TEST_F(GamePages, ReplayLoadsTheSameSceneAnewAndItsButtonsWorkAgain)
{
    View_GameMaskUI* const mask = OpenMoleMask();
    ASSERT_TRUE(mask);
    const QPointer<GamePoseControl> first = PoseControl();
    ASSERT_TRUE(first);
    // The game's scene is the one the mask named, whatever the mask's own record says by now.
    VarCurrentGameScene::Set("Mole");

    emit first->replayButton.clicked();
    // Both halves are needed: the old component has to be gone and one new copy loaded. As
    // PoseControl demands a single copy, a moment with both scenes loaded does not end the wait.
    EXPECT_TRUE(StepUntil([&] { return first.isNull() && PoseControl(); }));
    const QPointer<GamePoseControl> second = PoseControl();
    ASSERT_TRUE(second);
    EXPECT_TRUE(mask->Visible());
    EXPECT_TRUE(mask->loadingUI.active());
    EXPECT_TRUE(Landscape());
    EXPECT_EQ(StoppedInputs(), 1);

    // The new scene runs: it reads the poses, and its back button leaves.
    InputHelper::PhotoSSI = PoseOf(second->MatchPoseReplay);
    Frames(2);
    EXPECT_TRUE(second->skeleton.active());
    // Taken away so that the replay hold cannot run to its end and make a choice of its own before
    // the click on back.
    InputHelper::PhotoSSI = nullptr;
    emit second->backButton.clicked();
    Frames(4);
    EXPECT_EQ(Copies("Mole"), 0);
    EXPECT_TRUE(Showing<View_GameDetail>(Keys::View_GameDetail));
    EXPECT_EQ(Events("start_game", 2).size(), 2) << "the start button's and the replay's";
}

TEST_F(GamePages, TheFirstChoiceOfAFrameWinsAndLaterOnesAreIgnored)
{
    View_GameMaskUI* const mask = OpenMoleMask();
    ASSERT_TRUE(mask);
    const QPointer<GamePoseControl> control = PoseControl();
    ASSERT_TRUE(control);

    // A click on back, and the replay hold ending in the same frame.
    emit control->backButton.clicked();
    control->MatchPoseReplay_OnEndMatchEvent(true);
    emit control->replayButton.clicked();
    EXPECT_EQ(StoppedInputs(), 1);
    Frames(4);
    EXPECT_EQ(Copies("Mole"), 0);
    // More frames after the scene has gone, as a replay that was only delayed would load it again
    // now.
    Frames(4);
    EXPECT_EQ(Copies("Mole"), 0) << "no replay follows";
    EXPECT_FALSE(mask->Visible());
    EXPECT_TRUE(Showing<View_GameDetail>(Keys::View_GameDetail));
    // A static that outlives the scene: left set, it would carry over into the next game.
    EXPECT_FALSE(GamePoseControl::ChoiceRunning());
}

TEST_F(GamePages, TheAppRegainingTheFocusWhileTheGameGoesBackDoesNotLoadItAgain)
{
    View_GameMaskUI* const mask = OpenMoleMask();
    ASSERT_TRUE(mask);
    const QPointer<GamePoseControl> control = PoseControl();
    ASSERT_TRUE(control);
    emit control->backButton.clicked();
    // The focus comes back before every frame, so it meets each stage of the unloading. It is also
    // what makes a waiting mask check the permission and load its game, which must not happen to
    // one that is leaving.
    for (int frame = 0; frame < 8; ++frame) {
        FrameLoop::Instance().NotifyFocus(true);
        Frames();
    }
    EXPECT_EQ(Copies("Mole"), 0);
    EXPECT_FALSE(mask->Visible());
    EXPECT_TRUE(Showing<View_GameDetail>(Keys::View_GameDetail));
    EXPECT_FALSE(Landscape());
}

TEST_F(GamePages, AGameStartedWithoutTheMaskIsStillUnloaded)
{
    // The premise of the test: no mask exists that could do the unloading.
    ASSERT_FALSE(View_GameMaskUI::Ins);
    // Additive, so the scene already loaded stays beneath the game.
    SceneManager::Instance().LoadScene("Mole", LoadSceneMode::Additive);
    Frames();
    // Set by hand, as there is no mask here to name the current game scene.
    VarCurrentGameScene::Set("Mole");
    const QPointer<GamePoseControl> control = PoseControl();
    ASSERT_TRUE(control);

    emit control->backButton.clicked();
    Frames(4);
    EXPECT_EQ(Copies("Mole"), 0);
    // No detail page was opened on the way in, so it is the tab that shows afterwards.
    EXPECT_TRUE(games->Visible());
    EXPECT_FALSE(GamePoseControl::ChoiceRunning());
}

} // namespace
