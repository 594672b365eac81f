/*
 * Drives the sliding course panel frame by frame, without the page around it. The fixture builds a
 * small QML scene with two stops at y 100 and y 700 and takes the panel's drag and animation
 * components from it. The tests release the panel and compare its position during and after the
 * slide.
 */
#include "account/mypage/MypageF01.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedAccount.h"

namespace {

/// The my page's course panel on its own: two stops and the panel that slides between them.
class CoursePanel : public SteppedAccount {
protected:
    CoursePanel()
    {
        LoadSceneWith("Item { id: upper; objectName: 'upper'; y: 100 }"
                      "Item { id: lower; objectName: 'lower'; y: 700 }"
                      "Rectangle { objectName: 'panel'; x: 20; y: 700; width: 100; height: 100;"
                      "  StartDrage { image: upper; image1: lower; animationNew: slide }"
                      "  CommonAnimationNew { id: slide; point: true;"
                      "    pointAnimationList: [ CommonAnimationPoint { playTime: 0.2 } ] } }");
        QQuickItem* const root = SceneManager::Instance().ActiveRoot();
        panel = root->findChild<QQuickItem*>("panel");
        drag = GetComponent<StartDrage>(panel);
        animation = GetComponent<CommonAnimationNew>(panel);
    }

    QQuickItem* panel = nullptr;
    StartDrage* drag = nullptr;
    CommonAnimationNew* animation = nullptr;
};

TEST_F(CoursePanel, EachReleaseSlidesThePanelFromWhereItIsToTheOtherStop)
{
    ASSERT_TRUE(drag && animation);
    // Dragging is held between the stops: 40 becomes 100, 900 becomes 700, and 300 stays.
    EXPECT_EQ(drag->Dragged(40), 100);
    EXPECT_EQ(drag->Dragged(900), 700);
    EXPECT_EQ(drag->Dragged(300), 300);

    // Let go half way up: up to the upper stop, then down again to the lower one.
    panel->setY(400);
    for (const qreal stop : {100, 700}) {
        const qreal from = panel->y();
        drag->Released();
        EXPECT_TRUE(drag->sliding());
        EXPECT_EQ(panel->y(), from);
        // Ten frames cover the slide of 0.2 s, so five are half of it. From 400 to 100 the panel
        // is then at 250, and on the way back at 400.
        Frames(5);
        EXPECT_NEAR(panel->y(), (from + stop) / 2, 0.01);
        Frames(5);
        EXPECT_EQ(panel->position(), QPointF(20, stop));
        EXPECT_FALSE(drag->sliding());
        EXPECT_EQ(drag->IsDownDrag, stop == 100);
    }
    // Repeated releases must not add points to the animation.
    EXPECT_EQ(animation->pointAnimationList.size(), 1);
}

TEST_F(CoursePanel, ASlideCutShortByHidingThePanelLetsItRestAgain)
{
    drag->Released();
    Frames(3);
    panel->setVisible(false);
    EXPECT_FALSE(drag->sliding());
    const qreal cut = panel->y();
    // Longer than a whole slide, so one that still ran would have moved the panel.
    Advance(0.5);
    EXPECT_EQ(panel->y(), cut);
}

} // namespace
