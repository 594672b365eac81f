#include "devscenes/engine/HandCreate.h"
#include "devscenes/engine/GameHand.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedDevScenes.h"

#include <QQuickItem>

namespace {

class HandCreateTest : public SteppedDevScenes {
protected:
    /// A root of 400 by 200 and templates that stay where they are made.
    void LoadCreator()
    {
        LoadSceneWith(R"(
            Item {
                id: root
                objectName: "RootTrans"
                x: 100; y: 50; width: 400; height: 200
                HandCreate { rootTrans: root; hand: hand; foot: foot }
                Component { id: hand; Item { objectName: "Hand"; width: 20; height: 20 } }
                Component { id: foot; Item { objectName: "Foot"; width: 20; height: 20 } }
            })");
        creator = FindObjectOfType<HandCreate>();
        ASSERT_NE(creator, nullptr);
    }

    /// Where an object stands in the root: shares of its width and height from its middle, y upward.
    static QPointF Place(const QQuickItem* made)
    {
        const QQuickItem* root = made->parentItem();
        const QPointF centre = made->position() + QPointF(made->width(), made->height()) / 2;
        return {centre.x() / root->width() - 0.5, 0.5 - centre.y() / root->height()};
    }

    HandCreate* creator = nullptr;
};

} // namespace

// One is made every 2 s while 3 or fewer are kept; an entry whose object was destroyed no longer counts.
TEST_F(HandCreateTest, MakesOneEveryTwoSecondsWhileThreeOrFewerAreLeft)
{
    LoadCreator();
    Advance(1.9f);
    EXPECT_EQ(creator->count(), 0);
    Advance(0.2f);
    EXPECT_EQ(creator->count(), 1);
    Advance(8);
    EXPECT_EQ(creator->count(), 4);
    EXPECT_EQ(FindObject("RootTrans")->childItems().size(), 4);

    QQuickItem* const first = creator->Entries().front();
    const QPointer<QQuickItem> second = creator->Entries()[1].data();
    Destroy(first);
    Frames();
    EXPECT_EQ(creator->count(), 4);
    Advance(2);
    EXPECT_EQ(creator->count(), 4);
    EXPECT_EQ(creator->Entries().front(), second);
    EXPECT_EQ(FindObject("RootTrans")->childItems().size(), 4);
}

// A hand two times in three, in the upper half of the root; a foot in the lower half; both across its whole width.
TEST_F(HandCreateTest, HandsComeInTheUpperHalfAndFeetInTheLower)
{
    LoadCreator();
    // Made here one at a time, rather than every 2 s.
    creator->StopAllCoroutines();
    Random::Seed(7);
    struct Spread {
        double left = 1, right = -1, low = 1, high = -1;
    };
    int hands = 0;
    Spread handSpread, footSpread;
    constexpr int Made = 300;
    for (int i = 0; i < Made; ++i) {
        creator->Tick();
        ASSERT_EQ(creator->count(), 1);
        QQuickItem* const made = creator->Entries().back();
        const QPointF place = Place(made);
        const bool hand = made->objectName() == "Hand";
        hands += hand;
        EXPECT_GE(place.x(), -0.5);
        EXPECT_LE(place.x(), 0.5);
        EXPECT_GE(place.y(), hand ? 0 : -0.5);
        EXPECT_LE(place.y(), hand ? 0.5 : 0);
        Spread& spread = hand ? handSpread : footSpread;
        spread = {std::min(spread.left, place.x()), std::max(spread.right, place.x()), std::min(spread.low, place.y()),
                  std::max(spread.high, place.y())};
        Destroy(made);
        Frames();
    }
    EXPECT_GT(hands, Made * 0.58);
    EXPECT_LT(hands, Made * 0.75);
    for (const Spread& spread : {handSpread, footSpread}) {
        EXPECT_LT(spread.left, -0.45);
        EXPECT_GT(spread.right, 0.45);
        EXPECT_GT(spread.high - spread.low, 0.4);
    }
}

// A hand goes when it touches a trigger named as its tag, and only then: not a trigger of another name, nor one that
// is hidden, nor one beside it.
TEST_F(HandCreateTest, GameHandGoesOnTouchingTheTriggerNamedAsItsTag)
{
    LoadSceneWith(R"(
        Item { objectName: "HandTarget"; x: 0; y: 100; width: 100; height: 20; Trigger {} }
        Item { objectName: "FootTarget"; x: 200; y: 100; width: 100; height: 20; Trigger {} }
        Item { objectName: "HandTarget"; x: 400; y: 100; width: 100; height: 20; visible: false; Trigger {} }
        Item { objectName: "OnHand"; x: 40; y: 90; width: 20; height: 20; GameHand { tag: "HandTarget" } }
        Item { objectName: "OnFoot"; x: 240; y: 90; width: 20; height: 20; GameHand { tag: "HandTarget" } }
        Item { objectName: "FootOnFoot"; x: 260; y: 110; width: 20; height: 20; GameHand { tag: "FootTarget" } }
        Item { objectName: "OnHidden"; x: 440; y: 90; width: 20; height: 20; GameHand { tag: "HandTarget" } }
        Item { objectName: "Beside"; x: 40; y: 40; width: 20; height: 20; GameHand { tag: "HandTarget" } }
    )");
    struct Case {
        const char* name;
        bool goes;
    };
    std::vector<std::pair<Case, QPointer<QQuickItem>>> hands;
    for (const Case& hand : {Case{"OnHand", true}, Case{"OnFoot", false}, Case{"FootOnFoot", true},
                             Case{"OnHidden", false}, Case{"Beside", false}})
        hands.emplace_back(hand, FindObject(hand.name));
    Frames(2);
    for (const auto& [hand, object] : hands)
        EXPECT_EQ(object.isNull(), hand.goes) << hand.name;

    // One that falls onto its trigger goes in the frame in which it gets there.
    QQuickItem* const beside = FindObject("Beside");
    beside->setY(75);
    Frames(2);
    EXPECT_NE(FindObject("Beside"), nullptr);
    beside->setY(81);
    Frames(2);
    EXPECT_EQ(FindObject("Beside"), nullptr);
}
