/*
 * Checks the small widgets' behaviours on scenes written as inline QML. Where a test needs a
 * scene, LoadSceneWith comes first, because On and the direct lookups search the active scene
 * root; Frames and Advance then let animations and start-up work run before the result is read.
 * The toggle and field tests keep ToggleState and InputState objects as locals and hand them to
 * the behaviour or group themselves. The ring tests share a fixture that holds two rings, a count
 * of triggers and a record of what the time-out hook heard.
 */
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/small/ButtonWidgets.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "shell/widgets/small/PictureBehaviours.h"
#include "shell/widgets/small/TextBehaviours.h"
#include "shell/widgets/small/ToggleWidgets.h"
#include "tests/support/SteppedShell.h"

namespace {

using SmallWidgets = SteppedShell;

/// The behaviour on the object of that name, in the scene that the test loaded.
template <typename T>
T* On(const QString& name)
{
    QQuickItem* const root = SceneManager::Instance().ActiveRoot();
    // The loop returns in its first turn, so the first object of that name decides the result, and
    // nullptr follows when no object has the name.
    for (QQuickItem* const found : root->findChildren<QQuickItem*>(name))
        return GetComponent<T>(found);
    return nullptr;
}

// Loads two hidden rings that differ in one property: the first has a calibrationForm, the second
// has none. Both can reach the same hook, so the tests can tell which of them reports a time-out.
class Rings : public SmallWidgets {
protected:
    Rings()
    {
        // The hook is a static member, not one per ring, so a report from either ring would land
        // in timedOut.
        CircularProgressBar::CalibrationTimedOut = [this](float seconds) { timedOut << seconds; };
        LoadSceneWith(
            "Item { objectName: 'calibration'; visible: false; CircularProgressBar { calibrationForm: parent } }"
            "Item { objectName: 'next'; visible: false; CircularProgressBar {} }");
        calibration = On<CircularProgressBar>("calibration");
        next = On<CircularProgressBar>("next");
    }

    CircularProgressBar* calibration = nullptr;
    CircularProgressBar* next = nullptr;
    int triggered = 0;
    /// The seconds that the calibration ran, each time the hook heard that it ran out.
    QList<float> timedOut;
};

TEST_F(Rings, TheCalibrationRingCountsDownReportsTheFailureAndTriggersOnce)
{
    calibration->Show(60, [this] { ++triggered; });
    EXPECT_TRUE(calibration->item()->isVisible());
    QStringList numbers;
    // Starting below zero lets a first fill of 0 pass the comparison in the loop.
    float lastFill = -1;
    bool fillGrows = true;
    while (calibration->item()->isVisible() && numbers.size() < 4000) {
        Frames();
        // A text is noted only when it differs from the last one, so many frames within one second
        // leave a single entry.
        if (numbers.isEmpty() || numbers.back() != calibration->number())
            numbers << calibration->number();
        fillGrows = fillGrows && calibration->fill() >= lastFill;
        lastFill = calibration->fill();
    }
    // 61 entries, 60 down to 0: a skipped, repeated or reversed second would make the lists
    // differ.
    QStringList expected;
    for (int second = 60; second >= 0; --second)
        expected << QString::number(second);
    EXPECT_EQ(numbers, expected);
    EXPECT_TRUE(fillGrows);
    EXPECT_NEAR(lastFill, 1, 0.001);
    // The number of reports is left open; there must be at least one, and each must say 59 for a
    // ring shown for 60. The trigger is stricter and must come exactly once.
    EXPECT_THAT(timedOut, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(59.f)));
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(calibration->item()->isVisible());
    // A further second after the ring has hidden itself shows that the trigger does not come
    // again.
    Advance(1);
    EXPECT_EQ(triggered, 1);
}

TEST_F(Rings, OtherRingsReportNoCalibration)
{
    next->Show(15, [this] { ++triggered; });
    // One second more than the 15 asked for, so the countdown has surely ended.
    Advance(16);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(next->number(), "0");
    EXPECT_TRUE(timedOut.isEmpty());
}

TEST_F(Rings, AHiddenRingNeverTriggersNorDoesOneWithoutTime)
{
    next->Show(15, [this] { ++triggered; });
    // After 3 of the 15 seconds the ring reads 12, the number that the check in the loop below may
    // still find.
    Advance(3);
    next->Hide();
    EXPECT_FALSE(next->item()->isVisible());
    // 3 + 15 seconds go past the end of the first countdown, which would have triggered had Hide
    // not stopped it.
    Advance(15);
    // Zero and negative times must start no countdown: nothing triggers, and the number stays
    // empty or at the 12 left from before.
    for (const int time : {0, -4}) {
        next->Show(time, [this] { ++triggered; });
        Advance(1);
        EXPECT_TRUE(next->number().isEmpty() || next->number() == "12");
    }
    EXPECT_EQ(triggered, 0);
}

TEST_F(SmallWidgets, AnExclusiveGroupKeepsOneToggleOn)
{
    ToggleSelected group;
    ToggleState first(nullptr, "first"), second(nullptr, "second"), third(nullptr, "third");
    QStringList heard;
    for (ToggleState* toggle : {&first, &second, &third})
        toggle->OnValueChanged(toggle, [&heard, toggle](bool on) { heard << toggle->objectName() + (on ? "+" : "-"); });
    EXPECT_EQ(group.GetFirstOnToggle(), nullptr);
    // The third toggle is on before it joins, and no handler hears of it.
    third.SetIsOnWithoutNotify(true);
    for (ToggleState* toggle : {&first, &second, &third})
        group.Add(toggle);
    // Joining leaves the first toggle on and the third off. The list has no "third-", so the third
    // was turned off without notice, while the first one's change was announced.
    EXPECT_EQ(heard, QStringList{"first+"});
    EXPECT_TRUE(first.isOn());
    EXPECT_FALSE(third.isOn());
    // Clicks, as the controls make them.
    second.setIsOn(true);
    EXPECT_FALSE(first.isOn());
    EXPECT_EQ(group.GetFirstOnToggle(), &second);
    // Turning off the only toggle that is on does not hold: the group keeps it on.
    second.setIsOn(false);
    EXPECT_TRUE(second.isOn());
    // The handlers outlive a Clear, and keep acting on the same list.
    group.Clear();
    EXPECT_EQ(group.GetFirstOnToggle(), nullptr);
    third.setIsOn(true);
    // With the list empty, turning on the third no longer turns off the second.
    EXPECT_TRUE(second.isOn());
}

TEST_F(SmallWidgets, AnEnterSubmitsWhatWasTypedAndIsNotInserted)
{
    LoadSceneWith("Item { objectName: 'field'; InputFieldSubmit {} }");
    auto* const submit = On<InputFieldSubmit>("field");
    InputState field(nullptr, "message");
    submit->set_inputField(&field);
    // The field is taken when the behaviour wakes; here the test gives it later, so it adds the check again.
    field.AddValidator(
        [submit](QChar added) { return !submit->CheckForEnter(submit->inputField->text(), 0, added).isNull(); });
    QStringList sent;
    QObject::connect(submit->onSubmit, &StringEvent::invoked, [&sent](const QString& text) { sent << text; });
    field.edit("Hello");
    field.edit("Hello\n");
    // The line feed sends the text as it stood before it, once; the first edit, which has no line
    // feed, sends nothing.
    EXPECT_EQ(sent, QStringList{"Hello"});
    EXPECT_EQ(field.text(), "Hello");

    // Without an event object a line feed is typed like any other character.
    submit->set_onSubmit(nullptr);
    EXPECT_EQ(submit->CheckForEnter("Hi", 2, QChar(10)), QChar(10));
    EXPECT_EQ(submit->CheckForEnter("Hi", 2, 'x'), QChar('x'));
}

TEST_F(SmallWidgets, ASwitchThatStartsOnShowsItsOnLookAtOnce)
{
    // The knob is declared beside the ground but has it as parent, so its x counts from the
    // ground's left edge.
    LoadSceneWith("Item { objectName: 'switch'; width: 100; height: 50;"
                  "  Rectangle { id: ground; anchors.fill: parent; color: 'black' }"
                  "  Rectangle { id: knob; parent: ground; width: 40; height: 40; color: 'black' }"
                  "  ToggleSwitch { bg: ground; checkMark: knob } }");
    auto* const look = On<ToggleSwitch>("switch");
    ToggleState toggle(nullptr);
    toggle.setIsOn(true);
    look->set_toggle(&toggle);
    // Started by hand, since the toggle came after the behaviour's own start.
    look->Show(0);
    EXPECT_EQ(look->bg->property("color").value<QColor>(), QColor(237, 81, 65));
    EXPECT_EQ(look->checkMark->property("color").value<QColor>(), QColor(Qt::white));
    // x 25 from the ground's centre, 50, to the knob's.
    EXPECT_EQ(look->checkMark->x(), 50 + 25 - 20);
    // The knob travels from x 55 to x 5 in 0.4 seconds. At 0.2 it must be strictly between them,
    // and 0.3 more goes past the end, so the final place and colour can be compared exactly.
    look->Hide(0.4f);
    Advance(0.2f);
    EXPECT_GT(look->checkMark->x(), 50 - 25 - 20);
    EXPECT_LT(look->checkMark->x(), 50 + 25 - 20);
    Advance(0.3f);
    EXPECT_EQ(look->checkMark->x(), 50 - 25 - 20);
    EXPECT_EQ(look->bg->property("color").value<QColor>(), QColor(87, 91, 103));
}

TEST_F(SmallWidgets, AToggleLabelIsWhiteWhenOnAndRedWhenOff)
{
    LoadSceneWith("Text { objectName: 'label'; color: 'black'; ChangeToggleTextColor {} }");
    auto* const look = On<ChangeToggleTextColor>("label");
    // The normal colour is the look of a toggle that is off, the select colour that of one that is
    // on.
    EXPECT_EQ(look->_normalColor, QColor::fromRgbF(0.92f, 0.31f, 0.25f, 1));
    EXPECT_EQ(look->_selectColor, QColor(255, 255, 255));
    // A text keeps its colour in eight bits a channel.
    const auto shown = [look] { return look->_toggleText->property("color").value<QColor>().rgba(); };
    // The label starts black, so neither expected colour can be there before the behaviour sets
    // it.
    look->OnToggleValueChange(false);
    EXPECT_EQ(shown(), QColor::fromRgbF(0.92f, 0.31f, 0.25f, 1).rgba());
    look->OnToggleValueChange(true);
    EXPECT_EQ(shown(), qRgb(255, 255, 255));
}

TEST_F(SmallWidgets, ButtonsHighlightOneAndBringTheirCardsToTheFront)
{
    LoadSceneWith("Item { objectName: 'tabs'\n"
                  "  ButtonChangeColor { buttons: [a, b] }\n"
                  "  BaseButton { id: a; objectName: 'a'; Item { objectName: 'Rect' } }\n"
                  "  BaseButton { id: b; objectName: 'b'; Item { objectName: 'Rect' } }\n"
                  "  CleckDownLower { CleckDownLowerEntry { button: a; parentElement: a } }\n"
                  "}");
    // The first button is highlighted without a click, once the behaviours have had their frames
    // to start.
    Frames();
    const auto highlight = [](const char* name) {
        return FindChild(SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>(name), "Rect")->isVisible();
    };
    EXPECT_TRUE(highlight("a"));
    EXPECT_FALSE(highlight("b"));
    auto* const b = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("b");
    // Raises the button's signal directly, so no pointer event or position is needed.
    QMetaObject::invokeMethod(b, "clicked");
    EXPECT_FALSE(highlight("a"));
    EXPECT_TRUE(highlight("b"));
    auto* const a = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("a");
    QMetaObject::invokeMethod(a, "clicked");
    // Among siblings of equal z, Qt Quick paints the last child on top. Since a is declared before
    // b, it can be last only if the click moved it.
    EXPECT_EQ(a->parentItem()->childItems().back(), a);
}

TEST_F(SmallWidgets, AMirroredPictureTurnsAboutItsMiddle)
{
    LoadSceneWith("Item { objectName: 'picture'; width: 200; height: 100; MirrorUserImage {} }");
    QQuickItem* const picture = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("picture");
    Frames();
    // Maps points of the picture into its parent, so the picture's own position is part of the
    // result.
    const QTransform turned = picture->itemTransform(picture->parentItem(), nullptr);
    // In a width of 200, x becomes 200 - x while y stays: 0 goes to 200 and 50 to 150. A turn
    // about the left edge would give negative places instead.
    EXPECT_EQ(turned.map(QPointF(0, 10)), picture->position() + QPointF(200, 10));
    EXPECT_EQ(turned.map(QPointF(50, 10)), picture->position() + QPointF(150, 10));
}

} // namespace
