/*
 * Checks two small components inside scenes written as QML text: UserIcons, which turns a row of
 * avatars by one at a steady interval, and ShowHidePanel, which fades its content out and in. Time
 * moves by Advance, so the checks can fall in the middle of a scroll or fade as well as after it.
 * The avatar row has to be drawn before its position is read, which Drawn and After take care of.
 */
#include "training/details/UserIcons.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedTraining.h"
#include "training/details/FadingPanels.h"

namespace {

/// A row of avatars 100 wide in a viewport of 200.
class LearnerAvatars : public SteppedTraining {
protected:
    LearnerAvatars()
    {
        LoadSceneWith("ListView { objectName: 'icons'; width: 200; height: 100; orientation: ListView.Horizontal;"
                      "  IconPagedList { id: list; rowTemplate: Component { Item { implicitWidth: 100;"
                      "    implicitHeight: 100; Item { objectName: 'mask'; Item { objectName: 'icon';"
                      "    property url source } } } } }"
                      "  UserIcons { pagedList: list } }");
        // Items are found by the objectName given in the scene text, so the two must change
        // together.
        view = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("icons");
        icons = GetComponent<UserIcons>(view);
        Drawn();
    }

    void Drawn()
    {
        // Grabbing the window makes it render, and the row's position is read only after that.
        Screen::Instance().Window().grabWindow();
        Frames();
    }

    /// Where the row stands after so much more time (and the frame that draws it).
    double After(float seconds)
    {
        Advance(seconds);
        Drawn();
        return view->property("contentX").toDouble();
    }

    static QStringList Urls(int count)
    {
        QStringList urls;
        for (int i = 0; i < count; ++i)
            urls << QString("file:///avatar%1.png").arg(i);
        return urls;
    }

    QQuickItem* view = nullptr;
    // Set by the constructor, where no fatal assertion can be used; the tests assert it first.
    UserIcons* icons = nullptr;
};

TEST_F(LearnerAvatars, MoreThanThreeTurnByOneEveryThreeSecondsStartingWithTheFirst)
{
    ASSERT_TRUE(icons);
    icons->SetIcons(Urls(5));
    Drawn();
    EXPECT_EQ(icons->pagedList->ItemCount(), 5);
    // The first turn, at 3 s, scrolls to the first avatar, where the row already is.
    EXPECT_EQ(After(3.5f), 0);
    // currentInd is already one ahead: the first turn has scrolled to avatar 0 and left 1 for the
    // next.
    EXPECT_EQ(icons->currentInd, 1);
    EXPECT_EQ(After(2), 0);
    // The second, at 6 s, takes 1.5 s to bring the second avatar to the start.
    const double underway = After(1.2f);
    // 3.5 + 2 + 1.2 makes 6.7 s, about 0.7 s into a scroll of 1.5 s, so the row is strictly
    // between the two avatars. One second later, at 7.7 s, the scroll is over and the third turn,
    // at 9 s, is still to come.
    EXPECT_GT(underway, 0);
    EXPECT_LT(underway, 100);
    EXPECT_NEAR(After(1), 100, 0.5);
    EXPECT_EQ(icons->currentInd, 2);
}

TEST_F(LearnerAvatars, ThreeOrFewerStandStillAndANewListStartsAgainFromTheFirst)
{
    ASSERT_TRUE(icons);
    icons->SetIcons(Urls(5));
    // At 8 s the turns of 3 s and 6 s are done, so there is an index and an offset for the new
    // list to reset.
    ASSERT_NEAR(After(8), 100, 0.5);
    icons->SetIcons(Urls(3));
    EXPECT_EQ(icons->currentInd, 0);
    // Three avatars take 300 in a viewport of 200, so the row could scroll and stands still
    // because of the count. The 7 s that follow would be enough for two turns.
    const double standing = After(0);
    EXPECT_EQ(After(7), standing);
    EXPECT_EQ(icons->currentInd, 0);
}

class FadingPanels : public SteppedTraining {};

TEST_F(FadingPanels, HideTheirContentOnceFadedOutAndShowItAgainOnTheNextClick)
{
    LoadSceneWith("Item { objectName: 'panel'; Item { id: inner; objectName: 'content' }"
                  "  ShowHidePanel { content: inner } }");
    QQuickItem* const panel = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("panel");
    QQuickItem* const content = panel->findChild<QQuickItem*>("content");
    auto* const fading = GetComponent<ShowHidePanel>(panel);
    ASSERT_TRUE(fading && fading->IsShow);

    fading->click();
    // The flag changes with the click, not at the end of the fade.
    EXPECT_FALSE(fading->IsShow);
    Advance(0.2f);
    EXPECT_GT(content->opacity(), 0);
    EXPECT_LT(content->opacity(), 1);
    // Content stays visible while it fades and is hidden once its opacity is 0, here within 0.5 s
    // of the click.
    EXPECT_TRUE(content->isVisible());
    Advance(0.3f);
    EXPECT_EQ(content->opacity(), 0);
    EXPECT_FALSE(content->isVisible());

    fading->click();
    EXPECT_TRUE(fading->IsShow);
    // Showing goes the other way round: visible at once, with the opacity following, or the fade
    // in could not be seen.
    EXPECT_TRUE(content->isVisible());
    Advance(0.5f);
    EXPECT_EQ(content->opacity(), 1);
    // The panel itself stays, to be clicked again.
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
