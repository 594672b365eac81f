/*
 * Scrolling components are driven here at three levels. Scroll gets its pointer calls straight
 * from the test, pull to refresh and the end of a list react to the contentY that the test writes,
 * and the nested areas get mouse events through the window. Frames are stepped between inputs so
 * that gliding and status changes can happen. Each scene names its items, and the tests find them
 * by those names.
 */
#include "platform/devices/Haptics.h"
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/scrolling/ListEdges.h"
#include "shell/widgets/scrolling/Scroll.h"
#include "shell/widgets/scrolling/ScrollRectEx.h"
#include "tests/support/SteppedShell.h"

#include <QQuickWindow>
#include <QTest>

namespace {

class Scrolling : public SteppedShell {
protected:
    QQuickItem* Named(const char* name) const
    {
        return SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>(name);
    }
};

class OwnScroll : public Scrolling {
protected:
    void Load(int contentHeight)
    {
        // The viewport is 100 high, so the scroll range is the content height less 100: 900 for
        // content of 1000, 200 for 300, and none for 60.
        LoadSceneWith(QString("Item { objectName: 'viewport'; width: 400; height: 100;"
                              "  Scroll { content: content }"
                              "  Item { id: content; objectName: 'content'; width: 400; height: %1 } }")
                          .arg(contentHeight));
        scroll = GetComponent<Scroll>(Named("viewport"));
        Frames();
    }

    /// A window position that lies the given canvas units above the first, as the rule converts them.
    QPointF Up(qreal units) const
    {
        const QQuickWindow& window = Screen::Instance().Window();
        // Window pixels count downward, so up is minus. In a window half as high as the stage, 10
        // units would be 5 pixels and give y = 495.
        return {100, 500 - units * window.height() / Screen::Instance().Stage()->height()};
    }

    Scroll* scroll = nullptr;
};

TEST_F(OwnScroll, AReleaseGlidesOnInWholeUnitsUntilItStops)
{
    Load(1000);
    scroll->OnPointerDown(Up(0));
    for (const int step : {1, 2, 3}) {
        scroll->OnDrag(Up(10 * step));
        Frames();
    }
    EXPECT_NEAR(scroll->ContentPosition(), 30, 0.01);
    scroll->OnPointerUp(Up(30));
    EXPECT_NEAR(scroll->Velocity(), 7.5, 0.01);
    // On top of the 30 units dragged, the glide adds 6 + 5 + 4 + 3 + 2 + 1 = 21; the three zeros
    // show that it has come to rest. Rounding takes the float error out of each difference.
    QList<int> moves;
    for (int frame = 0; frame < 9; ++frame) {
        const float before = scroll->ContentPosition();
        Frames();
        moves << int(std::lround(scroll->ContentPosition() - before));
    }
    EXPECT_EQ(moves, (QList<int>{6, 5, 4, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(scroll->Velocity(), 0);
}

TEST_F(OwnScroll, StaysWithinItsRangeAndReadsItsPositionFromTheTop)
{
    Load(300);
    int changes = 0;
    QObject::connect(scroll, &Scroll::onValueChanged, [&changes] { ++changes; });
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->OnPointerDown(Up(0));
    // The position is held at 0, yet onValueChanged is still raised.
    scroll->OnDrag(Up(-50));
    EXPECT_EQ(scroll->ContentPosition(), 0);
    EXPECT_EQ(changes, 1);
    scroll->OnDrag(Up(500));
    EXPECT_EQ(scroll->ContentPosition(), 200);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
    // The value runs from 1 at the top to 0 at the bottom: 0.75 of a range of 200 gives (1 - 0.75)
    // × 200 = 50. The 7 further down is held to 1, the top.
    scroll->setVerticalNormalizedPosition(0.75f);
    EXPECT_EQ(scroll->ContentPosition(), 50);
    scroll->setVerticalNormalizedPosition(7);
    EXPECT_EQ(scroll->ContentPosition(), 0);
}

TEST_F(OwnScroll, ContentShorterThanTheViewportNeverMoves)
{
    Load(60);
    scroll->OnPointerDown(Up(0));
    scroll->OnDrag(Up(40));
    scroll->OnScroll({0, 120});
    scroll->OnPointerUp(Up(80));
    Frames(5);
    EXPECT_EQ(scroll->ContentPosition(), 0);
    // With no range the value reads 0, not the 1 that longer content gives at its start.
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
}

/// Counts the pulses that it is asked for.
class CountedHaptics final : public Haptics {
public:
    bool IsAvailable() const override { return true; }
    void Pulse(Preset type) override { pulses.push_back(type); }

    // Static, because the fixture installs only the class and holds no object to ask. Being shared
    // between tests, it is cleared in the fixture's constructor before the install.
    static inline std::vector<Haptics::Preset> pulses;
};

class PullToRefresh : public Scrolling {
protected:
    PullToRefresh()
    {
        CountedHaptics::pulses.clear();
        Devices::Install<Haptics, CountedHaptics>();
        LoadSceneWith("Flickable { id: list; objectName: 'list'; width: 400; height: 300; contentHeight: 900;"
                      "  Text { id: hint; objectName: 'hint' } Item { id: arrow; objectName: 'arrow' }"
                      "  DownRefresh { rectTransform: list; text: hint; downImage: arrow } }");
        refresh = GetComponent<DownRefresh>(Named("list"));
        Frames();

        refresh->DropDownEndReleaseStatus.Add(&listener, [this] { ++reloads; });
        QObject::connect(refresh, &DownRefresh::statusEventChanged, [this] { statuses << refresh->statusEvent(); });
    }

    /// Pulls the list down by that share of the full pull.
    void Pull(float share)
    {
        // A negative contentY is a list pulled down past its top. Whether the pull counts as held
        // depends on the mouse button, which the tests press separately.
        Named("list")->setProperty("contentY", -share * refresh->PullInEnd);
        Frames();
    }

    DownRefresh* refresh = nullptr;
    QObject listener;
    int reloads = 0;
    QList<DownRefresh::StatusEvent> statuses;
};

TEST_F(PullToRefresh, AFullPullReleasedReloadsOnce)
{
    EXPECT_NEAR(refresh->PullInEnd, 0.18f * Screen::Instance().Stage()->height(), 0.01);
    QStringList hints;
    // With no button held, 0.96 of the distance already counts as a full pull let go, so one
    // reload follows. Going back through 0.7 and 0.3 to 0 adds none.
    for (const float share : {0.05f, 0.5f, 0.96f, 0.7f, 0.3f, 0.0f}) {
        Pull(share);
        hints << Named("hint")->property("text").toString();
    }
    using enum DownRefresh::StatusEvent;
    EXPECT_EQ(statuses, (QList<DownRefresh::StatusEvent>{DropDowning, DropDownEndRelease, DropDowning, Null}));
    EXPECT_EQ(reloads, 1);
    // The test scene has no dictionary, so the keys stand for their texts.
    EXPECT_EQ(hints, QStringList(6, "DropDown"));
    Pull(1.2f);
    EXPECT_EQ(Named("hint")->property("text").toString(), "Loosen Refresh");
}

TEST_F(PullToRefresh, HoldingPastTheEndWaitsForTheRelease)
{
    QQuickWindow& window = Screen::Instance().Window();
    // The button stays down through these pulls. The second 1.1 brings no new status; going back
    // to 0.96 returns to DropDowning, so 1.05 is a second arrival past the end.
    QTest::mousePress(&window, Qt::LeftButton, {}, {10, 10});
    // Only a pull past the full distance is past the end; a held 96 % is still on its way.
    for (const float share : {0.5f, 0.96f, 1.1f, 1.1f, 0.96f, 1.05f})
        Pull(share);
    using enum DownRefresh::StatusEvent;
    EXPECT_EQ(statuses, (QList<DownRefresh::StatusEvent>{DropDowning, DropDownEnd, DropDowning, DropDownEnd}));
    EXPECT_EQ(reloads, 0);
    // Each time past the end, a pulse for the user's finger.
    EXPECT_EQ(CountedHaptics::pulses, (std::vector<Haptics::Preset>(2, Haptics::Success)));
    // The arrow turns round past the end.
    Advance(0.35f);
    EXPECT_EQ(Named("arrow")->rotation(), 180);
    // With the button up, 0.96 is enough again, and the one reload comes with the next pull.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {10, 10});
    Pull(0.96f);
    EXPECT_EQ(statuses.back(), DropDownEndRelease);
    EXPECT_EQ(reloads, 1);
    // Short of a full pull, a release reloads nothing.
    Pull(0);
    Pull(0.5f);
    Pull(0);
    EXPECT_EQ(reloads, 1);
}

TEST_F(Scrolling, TheEndOfAListFiresOnceForEachArming)
{
    LoadSceneWith(
        "Flickable { id: list; objectName: 'list'; width: 400; height: 300; contentHeight: 1300; DragEnd {} }");
    QQuickItem* const list = Named("list");
    auto* const end = GetComponent<DragEnd>(list);
    int fired = 0;
    QObject::connect(end, &DragEnd::OnDragToEnd, [&fired] { ++fired; });
    Frames();
    // The range is 1300 - 300 = 1000, so 950 lies within the last tenth, but nothing is armed yet.
    list->setProperty("contentY", 950);
    EXPECT_EQ(fired, 0);
    list->setProperty("contentY", 0);
    // Arming does not work at once: the move to 950 before time has advanced stays quiet.
    end->SetCanTriggerEnd();
    list->setProperty("contentY", 950);
    EXPECT_EQ(fired, 0);
    Advance(0.02f);
    list->setProperty("contentY", 800);
    EXPECT_EQ(fired, 0);
    // 0.1 of the way from the end: 1000 - 0.1 × 1000 is 900.
    list->setProperty("contentY", 905);
    EXPECT_EQ(fired, 1);
    // Going back and reaching the end again fires nothing, since the first firing used up the
    // arming.
    list->setProperty("contentY", 100);
    list->setProperty("contentY", 990);
    EXPECT_EQ(fired, 1);
}

class NestedAreas : public Scrolling {
protected:
    NestedAreas()
    {
        LoadSceneWith("Flickable { objectName: 'pager'; width: 600; height: 600; contentWidth: 1800;"
                      "  flickableDirection: Flickable.HorizontalFlick; boundsBehavior: Flickable.StopAtBounds;"
                      "  Flickable { objectName: 'list'; width: 600; height: 600; contentHeight: 3000;"
                      "    boundsBehavior: Flickable.StopAtBounds; ScrollRectEx {}"
                      "    Rectangle { width: 600; height: 3000; color: 'grey' } } }");
        Frames();
    }

    /// A real drag from the middle of the pager, in window pixels.
    void Drag(QPointF distance)
    {
        QQuickWindow& window = Screen::Instance().Window();
        const QPoint start = Named("pager")->mapToScene({300, 300}).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, start);
        // The distance is covered in ten moves with a frame after each, because a Flickable takes
        // over a drag only once the pointer has passed a threshold.
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&window, start + (distance * step / 10).toPoint(), 16);
            Frames();
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, start + distance.toPoint(), 16);
        Frames(3);
    }

    qreal Across() const { return Named("pager")->property("contentX").toReal(); }
    qreal Along() const { return Named("list")->property("contentY").toReal(); }
};

TEST_F(NestedAreas, AVerticalListLetsHorizontalDragsMoveWhatHoldsIt)
{
    Drag({-120, 10});
    EXPECT_GT(Across(), 50);
    EXPECT_EQ(Along(), 0);
    Named("pager")->setProperty("contentX", 0);
    Drag({10, -120});
    EXPECT_EQ(Across(), 0);
    EXPECT_GT(Along(), 50);
    // A drag that starts more along than across, or as much, stays with the list, though both areas could move.
    for (const QPointF slanted : {QPointF(-100, -120), QPointF(-100, -100)}) {
        Named("list")->setProperty("contentY", 0);
        Drag(slanted);
        EXPECT_EQ(Across(), 0);
        EXPECT_GT(Along(), 50);
    }
    // Sending drags to one area or the other leaves neither of them switched off.
    EXPECT_TRUE(Named("pager")->property("interactive").toBool());
    EXPECT_TRUE(Named("list")->property("interactive").toBool());
}

TEST(ScrollRectEx, DragsAcrossItsDirectionGoToTheAreasAround)
{
    struct Case {
        bool horizontal, vertical;
        QPointF movement;
        bool toParent;
    };
    // The parent gets a movement only when its larger part, sign aside, lies across the area's
    // single direction: (-8, 2) leaves a vertical list. The tie of 5 and 5 stays, and an area that
    // scrolls both ways keeps (10, 3).
    for (const auto& [horizontal, vertical, movement, toParent] : {
             Case{false, true, {10, 3}, true},
             Case{false, true, {3, 10}, false},
             Case{false, true, {5, 5}, false},
             Case{false, true, {-8, 2}, true},
             Case{true, false, {3, 10}, true},
             Case{true, false, {10, 3}, false},
             Case{true, true, {10, 3}, false},
         })
        EXPECT_EQ(ScrollRectEx::RouteToParent(horizontal, vertical, movement), toParent)
            << horizontal << vertical << movement.x() << movement.y();
}

} // namespace
