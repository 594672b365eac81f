/*
 * Checks how the wall game's host page gets from the detail page into the game's scene and back.
 * The fixture opens the detail page and registers a bare item as the scene; Start presses the
 * page's start button and returns the host if it shows. The tests then follow the camera
 * permission, the number of loaded scene copies, the screen's orientation and the main camera's
 * depth. Permission answers and replacement layouts have to be set before Start, which already
 * steps the frames that use them.
 */
#include "backend/records/CatalogueRecords.h"
#include "demo/camera/SimulatedCamera.h"
#include "games/pages/G02_DetailPage.h"
#include "games/wall/pages/View_WallComingUI.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneCamera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedGames.h"

namespace Keys = UIFormAssetNames;
using WallComing::View_WallComingUI;

namespace {

// This reads the reference resolution that pages lay themselves out for, not the size of a window.
bool Landscape()
{
    const QSizeF reference = Screen::Instance().referenceResolution();
    return reference.width() > reference.height();
}

// Counting the copies, rather than asking whether the scene is loaded, is what reveals a double
// load.
int Copies()
{
    return int(SceneManager::Instance().LoadedScenes().count(View_WallComingUI::SceneName));
}

/// The wall game's detail page on the Game tab, and a small stand-in for the game's scene.
class WallHost : public SteppedGames {
protected:
    WallHost()
    {
        // The host plays only with a camera.
        Devices::Install<Camera, SimulatedCamera>();
        LoadSceneWith("");
        AddLayout(AssetKind::Scene, View_WallComingUI::SceneName, "Item { objectName: \"StandInWallScene\" }");
        GameEntry::UIStack->OpenTab(Keys::UIView_G01_HomePage);
        GameEntry::UIStack->PushAndOpen(Keys::View_G02_GameDetail, CourseToShowInfo{.courseName = "Walls"});
        Frames();
        // This is null if the page did not open, so the first test asserts it before anything
        // else.
        detail = Showing<G02_DetailPage>(Keys::View_G02_GameDetail);
    }

    template <typename Form>
    static Form* Showing(const QString& key)
    {
        // A form that is missing, of another type or hidden gives null, so one comparison covers
        // all three.
        auto* const form = dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
        return form && form->Visible() ? form : nullptr;
    }

    // Null means that the host is not showing after two frames, which is a valid outcome when the
    // scene fails to load.
    View_WallComingUI* Start()
    {
        emit detail->startPlay.clicked();
        Frames(2);
        return Showing<View_WallComingUI>(Keys::View_WallComingUI);
    }

    // The depth tells who covers whom: -10 puts the main camera behind the game's scene, -1 is its
    // value on the details.
    static int MainDepth() { return SceneCamera::Main()->depth(); }

    QPointer<G02_DetailPage> detail;
};

TEST_F(WallHost, TheStartLoadsTheGameOnceInLandscape)
{
    ASSERT_TRUE(detail);
    View_WallComingUI* const host = Start();
    ASSERT_TRUE(host);
    EXPECT_EQ(View_WallComingUI::ins, host);
    EXPECT_TRUE(Landscape());
    EXPECT_EQ(Copies(), 1);
    EXPECT_TRUE(host->loadingUI.active());
    EXPECT_EQ(MainDepth(), -10) << "the game's scene covers the main one";
    EXPECT_TRUE(Screen::Instance().neverSleep());

    // The developer key and a second grant load nothing more.
    FrameLoop::Instance().PressKey(Qt::Key_Q);
    Frames(2);
    emit host->_PermissionSpecification->isPermission(true);
    // The direct call must meet the same guard as the key and the grant: one copy is loaded, so it
    // adds none.
    host->InitScene();
    Frames(2);
    EXPECT_EQ(Copies(), 1);

    // Unloaded by hand, the key brings it back.
    SceneManager::Instance().UnloadScene(View_WallComingUI::SceneName);
    Frames();
    EXPECT_EQ(Copies(), 0);
    FrameLoop::Instance().PressKey(Qt::Key_Q);
    Frames(2);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(WallHost, ARefusedCameraTakesTheHostBackToTheDetails)
{
    // Withholding the permission makes the host ask for it; it must be set before Start.
    Permission().withheld << Permissions::Camera;
    Permission().answer = PermissionAnswer::Denied;
    View_WallComingUI* const host = Start();
    ASSERT_TRUE(host);
    EXPECT_EQ(Copies(), 0) << "nothing loads before the camera may be used";
    EXPECT_FALSE(host->loadingUI.active());
    ASSERT_TRUE(Popup("PermissionSpecification"));
    emit Popup("PermissionSpecification")->button(0)->clicked();
    // The authorization popup follows the explanation after a short delay.
    Advance(0.3f);
    ASSERT_TRUE(Popup("AuthorizationPop"));
    emit Popup("AuthorizationPop")->button(0)->clicked(); // refuse
    Frames(2);
    EXPECT_FALSE(host->Visible());
    EXPECT_EQ(Showing<G02_DetailPage>(Keys::View_G02_GameDetail), detail);
    EXPECT_FALSE(Landscape()) << "the details stand upright again";
    EXPECT_EQ(Copies(), 0);
}

TEST_F(WallHost, AGrantAfterTheTipsLoadsTheGame)
{
    Permission().withheld << Permissions::Camera;
    View_WallComingUI* const host = Start();
    ASSERT_TRUE(host);
    ASSERT_TRUE(Popup("PermissionSpecification"));
    emit Popup("PermissionSpecification")->button(0)->clicked();
    // The answer is left at its default here, which grants, so no second popup needs a press.
    ASSERT_TRUE(StepUntil([] { return Copies() == 1; }));
    EXPECT_TRUE(host->loadingUI.active());
    EXPECT_TRUE(host->Visible());
}

TEST_F(WallHost, AGameThatCannotLoadSaysSoAndGoesBack)
{
    // An Item has no such property, so the layout fails when the scene is built. It takes the
    // place of the fixture's layout under the same name.
    AddLayout(AssetKind::Scene, View_WallComingUI::SceneName, "Item { nonsense: 1 }");
    // The capture has to exist before Start, as the failure is logged during its frames.
    const LogCapture log;
    View_WallComingUI* const host = Start();
    Frames(2);
    EXPECT_FALSE(host && host->Visible());
    EXPECT_EQ(Showing<G02_DetailPage>(Keys::View_G02_GameDetail), detail);
    EXPECT_FALSE(Landscape());
    EXPECT_EQ(MainDepth(), -1);
    EXPECT_TRUE(log.Contains("could not be loaded"));
}

} // namespace
