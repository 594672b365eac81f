/*
 * Checks that a press brings the wall game's menu up for four seconds, and that its exit hides the
 * calibration canvas before the game's own handler runs. Presses are real mouse clicks on the
 * window, while the buttons are triggered through their clicked signal; the outcome is read from
 * the menu's state and the opacity of its first background.
 */
#include "games/wall/pages/MenuCtrl.h"

#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QTest>

using namespace WallComing;

namespace {

/// The menu in a scene of its own, with a calibration display for its exit to hide.
class WallMenuRun : public SteppedGames {
protected:
    WallMenuRun()
    {
        Screen::Instance().setReferenceResolution({1920, 1080});
        LoadSceneWith(R"(
            Item {
                width: 1920
                height: 1080
                Item { id: canvas; objectName: "CalibrationCanvas" }
                WallMenu { calibrationCanvas: canvas }
            })");
        Frames();
        // The search may find nothing, so each test asserts the pointer before using it.
        menu = FindObjectOfType<MenuCtrl>();
    }

    static void Press() { QTest::mouseClick(&Screen::Instance().Window(), Qt::LeftButton, {}, {400, 300}); }

    float Alpha() const { return float(menu->BGs.front()->opacity()); }

    QPointer<MenuCtrl> menu;
};

TEST_F(WallMenuRun, StartsHiddenAndAPressShowsItForFourSeconds)
{
    ASSERT_TRUE(menu);
    Advance(1);
    EXPECT_FALSE(menu->bgAction());
    EXPECT_TRUE(menu->timeOver) << "no count runs";
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(menu->exitBtn.interactable()) << "a faded button is not pressed by mistake";

    Press();
    Frames();
    EXPECT_TRUE(menu->bgAction());
    EXPECT_FALSE(menu->timeOver);
    Advance(0.6f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(menu->exitBtn.interactable());
    Advance(3.2f);
    EXPECT_TRUE(menu->bgAction()) << "3.8 s after the press";

    // A press while it shows counts the four seconds again.
    Press();
    Frames();
    EXPECT_FLOAT_EQ(menu->time, MenuCtrl::ShownSeconds) << "not counted in the frame of the press";
    // 3.8 s stay inside the new count and 0.3 s more pass its end. The first count alone would
    // have run out about 0.2 s after the second press.
    Advance(3.8f);
    EXPECT_TRUE(menu->bgAction());
    Advance(0.3f);
    EXPECT_FALSE(menu->bgAction());
    EXPECT_TRUE(menu->timeOver);
    Advance(0.6f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(menu->heratBtn.interactable());
}

TEST_F(WallMenuRun, TheExitHidesTheCalibrationAndThenRunsTheGamesHandler)
{
    ASSERT_TRUE(menu);
    QObject game;
    bool canvasHiddenFirst = false;
    // FindObject sees only active objects, so a null result means that the canvas was hidden
    // before this handler ran.
    menu->exitBtn.onClick.Add(&game, [&] { canvasHiddenFirst = !FindObject("CalibrationCanvas"); });
    emit menu->exitBtn.clicked();
    EXPECT_TRUE(canvasHiddenFirst);
    EXPECT_TRUE(menu->bgAction()) << "the menu shows";

    // The other buttons only show the menu.
    menu->CowndownOver();
    // The count was ended by hand just before; otherwise the menu would still be showing from the
    // exit and this click would prove nothing.
    emit menu->helpBtn.clicked();
    EXPECT_TRUE(menu->bgAction());
}

} // namespace
