/*
 * Drives a FrameLoop by hand and checks in which order a frame runs its parts. Step moves the
 * ManualClock on by 20 ms, unless told otherwise, and runs one frame; behaviours, routines and
 * event handlers write words into a shared trace, which Take returns and empties. An expectation
 * on Take therefore covers just the words written since the last one. Tests cover item visibility,
 * deletion, waits, errors, tweens and pooled events as well.
 */
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "tests/support/Testing.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Events of the tests' own: one with a text and a number, and another.
struct NoteEvent : EventArgs<NoteEvent> {
    QString Text;
    int Number = 0;

    static Pooled<NoteEvent> Create(const QString& text, int number)
    {
        auto event = ReferencePool::Acquire<NoteEvent>();
        event->Text = text;
        event->Number = number;
        return event;
    }
};

struct OtherEvent : EventArgs<OtherEvent> {
    static Pooled<OtherEvent> Create() { return ReferencePool::Acquire<OtherEvent>(); }
};

/// The loop needs no window, so these tests have none.
class Frames : public testing::Test {
protected:
    void Step(int count = 1, Duration length = 20ms)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(length);
            loop.Step();
        }
    }

    QString Take() { return std::exchange(trace, {}).join(' '); }

    // The loop is built on the clock and so comes after it. The owner comes last and is destroyed
    // first, while the trace that its components and routines write to still exists.
    ManualClock clock;
    FrameLoop loop{clock};
    QStringList trace;
    QObject owner;
};

class Tracer : public Behaviour {
public:
    explicit Tracer(QStringList& trace)
        : trace(trace)
    {
    }

    // Wait and note are taken by value because they must live in the coroutine past the call; the
    // object itself is reached through this and is not kept alive.
    Routine NoteAfter(Routine::Wait wait, QString note)
    {
        co_await wait;
        trace << note;
    }

    QStringList& trace;
    std::function<void()> onUpdate = [] {};

protected:
    void Awake() override { trace << "awake"; }
    void OnEnable() override { trace << "enable"; }
    void Start() override { trace << "start"; }
    void Update() override
    {
        trace << "update";
        onUpdate();
    }
    void LateUpdate() override { trace << "late"; }
    void OnDisable() override { trace << "disable"; }
    void OnDestroy() override { trace << "destroy"; }
};

Routine Script(QStringList& trace, std::vector<Routine::Wait> waits)
{
    // Runs when the coroutine ends and also when it is destroyed at a wait, so the trace shows
    // that its frame is gone.
    const auto freed = qScopeGuard([&trace] { trace << "freed"; });
    trace << "0";
    for (size_t i = 0; i < waits.size(); ++i) {
        co_await waits[i];
        trace << QString::number(i + 1);
    }
}

Routine Failing()
{
    // Waiting first makes the error arise inside a frame of the loop and not inside the call that
    // starts the routine.
    co_await NextFrame();
    throw Error("broken");
}

TEST_F(Frames, RunTheirStepsInOrder)
{
    auto* const events = AddComponent<EventComponent>(&owner);
    auto* const tracer = AddComponent<Tracer>(&owner, trace);
    QObject::connect(&loop, &FrameLoop::inputStep, [&] { trace << (Input::GetKeyDown(Qt::Key_A) ? "key" : "input"); });
    events->Subscribe<OtherEvent>(&owner, [&](const auto&) { trace << "event"; });
    EXPECT_EQ(Take(), "awake enable");

    // End, event, routine and key are set up against the order in which they run, so the trace
    // shows the loop's order and not that of the calls.
    tracer->StartCoroutine(tracer->NoteAfter(EndOfFrame(), "end"));
    events->Fire(OtherEvent::Create());
    tracer->StartCoroutine(tracer->NoteAfter(NextFrame(), "routine"));
    loop.PressKey(Qt::Key_A);
    Step();
    EXPECT_EQ(Take(), "key start update routine event late end");

    // What an update queues or waits for belongs to the next frame; only the frame's end is still to come.
    tracer->onUpdate = [&] {
        events->Fire(OtherEvent::Create());
        tracer->StartCoroutine(tracer->NoteAfter(NextFrame(), "routine"));
        tracer->StartCoroutine(tracer->NoteAfter(EndOfFrame(), "end"));
    };
    Step();
    EXPECT_EQ(Take(), "input update late end");
    tracer->onUpdate = [] {};
    Step();
    EXPECT_EQ(Take(), "input update routine event late");
}

TEST_F(Frames, ABehaviourFollowsItsItem)
{
    QQuickItem page;
    auto* const item = new QQuickItem(&page);
    // The item counts as hidden when its page is: Awake runs, but OnEnable waits for the page to
    // show.
    page.setVisible(false);
    auto* const tracer = AddComponent<Tracer>(item, trace);
    Step();
    EXPECT_EQ(Take(), "awake");

    page.setVisible(true);
    Step();
    tracer->setEnabled(false);
    Step();
    tracer->setEnabled(true);
    Step();
    EXPECT_EQ(Take(), "enable start update late disable enable update late");

    tracer->StartCoroutine(tracer->NoteAfter(NextFrame(), "routine"));
    // Wrapped so that a late reply does nothing once the behaviour is gone; neither it nor the
    // waiting routine leaves a word below.
    const auto reply = tracer->WhileAlive([&] { trace << "reply"; });
    delete item;
    reply();
    Step();
    EXPECT_EQ(Take(), "disable destroy");
}

// A layout that is not polished again before a child it holds is deleted would go on arranging the dead child.
TEST_F(Frames, ADestroyedItemLeavesItsLayoutWhenItIsDeleted)
{
    QQmlEngine engine;
    QQmlComponent layout(&engine);
    layout.setData("import QtQuick\nimport QtQuick.Layouts\nColumnLayout {\n spacing: 0\n"
                   " Item { implicitHeight: 30 }\n Item { implicitHeight: 40 }\n}",
                   QUrl());
    const std::unique_ptr<QQuickItem> column(qobject_cast<QQuickItem*>(layout.create()));
    ASSERT_TRUE(column) << layout.errorString().toStdString();
    column->ensurePolished();
    const QList<QQuickItem*> rows = column->childItems();
    ASSERT_EQ(rows.size(), 2);
    // The first row is 30 high and there is no spacing; without it the second has to move from 30
    // to 0.
    ASSERT_EQ(rows[1]->y(), 30);

    Destroy(rows[0]);
    Step();
    ASSERT_EQ(column->childItems(), QList{rows[1]});
    // Without a window nothing polishes the layout, so only a layout that was told at once has closed the gap.
    EXPECT_EQ(rows[1]->y(), 0);
    EXPECT_EQ(column->implicitHeight(), 40);
}

TEST_F(Frames, ARoutineRunsAtOnceToItsFirstWaitAndWaitsExactly)
{
    bool ready = false;
    // Five steps of 20 ms make the 0.1 seconds, so four are not enough. As a float 0.1 lies a hair
    // above that, and the fifth step must still do.
    const RoutineHandle handle = StartRoutine(&owner, Script(trace, {Seconds(0.1f), Until([&] { return ready; })}));
    EXPECT_EQ(Take(), "0");
    Step(4);
    EXPECT_EQ(Take(), "");
    Step();
    EXPECT_EQ(Take(), "1");
    Step(10);
    EXPECT_TRUE(handle.IsRunning());
    ready = true;
    Step();
    EXPECT_EQ(Take(), "2 freed");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Frames, AStallCountsInFullOnlyInRealTime)
{
    auto* const tracer = AddComponent<Tracer>(&owner, trace);
    tracer->setEnabled(false);
    tracer->StartCoroutine(tracer->NoteAfter(Seconds(1), "game"));
    tracer->StartCoroutine(tracer->NoteAfter(RealSeconds(1), "real"));
    Take();
    // One frame of 60 seconds counts as a third of a second in game time, so the wait of one
    // second is not over there.
    Step(1, 60s);
    EXPECT_EQ(Take(), "real");
    EXPECT_NEAR(Time::Delta(), 1 / 3.f, 1e-6);
}

TEST_F(Frames, ARoutineEndsWhenStoppedOrOrphaned)
{
    RoutineHandle handle = StartRoutine(&owner, Script(trace, {NextFrame()}));
    handle.Stop();
    EXPECT_EQ(Take(), "0 freed");

    StartRoutine(std::make_unique<QObject>().get(), Script(trace, {NextFrame()}));
    Step();
    EXPECT_EQ(Take(), "0 freed");

    // Started on a host that lives on, a member function still dies with its object.
    QStringList unused;
    auto object = std::make_unique<Tracer>(unused);
    // The host outlives the object here, and resuming would reach the trace through a deleted
    // Tracer.
    handle = StartRoutine(&owner, object->NoteAfter(NextFrame(), "dangling"));
    object.reset();
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(unused.isEmpty());
}

TEST_F(Frames, ARoutineMayStopItself)
{
    const auto stopping = [](QStringList& trace, QObject* owner) -> Routine {
        co_await NextFrame();
        StopRoutines(owner);
        trace << "runs to its wait";
        co_await NextFrame();
        trace << "too far";
    };
    StartRoutine(&owner, stopping(trace, &owner));
    Step(3);
    EXPECT_EQ(Take(), "runs to its wait");
}

TEST_F(Frames, AnErrorReachesTheAwaitingRoutineAndEndsOnlyTheCodeThatRaisedIt)
{
    const LogCapture log;
    const auto catching = [](QStringList& trace) -> Routine {
        try {
            co_await Failing();
        } catch (const Error& error) {
            trace << QString("caught-") + error.what();
        }
    };
    AddComponent<Tracer>(&owner, trace)->onUpdate = [] { throw Error("update"); };
    StartRoutine(&owner, Failing());
    StartRoutine(&owner, catching(trace));
    Step();
    EXPECT_EQ(Take(), "awake enable start update caught-broken late");
    // The update comes before the routines in a frame, hence this order. The error that was caught
    // adds no line.
    EXPECT_THAT(log.Lines(), ElementsAre("Unhandled error: update", "Unhandled error: broken"));
}

TEST_F(Frames, TweensEaseLoopAndEndOnTheirTarget)
{
    // Values start at once and follow each 20 ms step. In 0.05 seconds a step is 40, and the third
    // ends on 100 instead of 120. OutQuad gives 75 halfway, from 1 - 0.5 * 0.5. A plain loop shows
    // 0 where a round ends and 100 only at the last; one that goes back and forth ends on 0.
    const struct {
        float seconds;
        TweenStyle style;
        std::vector<float> values;
    } cases[] = {
        {0.08f, {QEasingCurve::Linear}, {0, 25, 50, 75, 100}},
        {0.04f, {QEasingCurve::OutQuad}, {0, 75, 100}},
        {0.05f, {QEasingCurve::Linear}, {0, 40, 80, 100}},
        {0.04f, {QEasingCurve::Linear, 2}, {0, 50, 0, 50, 100}},
        {0.04f, {QEasingCurve::Linear, 2, true}, {0, 50, 100, 50, 0}},
        {0.04f, {QEasingCurve::Linear, TweenStyle::Endless}, {0, 50, 0, 50, 0, 50, 0}},
        {0, {}, {100}},
    };
    for (const auto& [seconds, style, expected] : cases) {
        std::vector<float> values;
        RoutineHandle tween =
            StartRoutine(&owner, Tween(
                                     0.f, 100.f, seconds, [&](float value) { values.push_back(value); }, style));
        Step(6);
        // The endless tween has to stop here, as it writes to values, which is gone after this
        // round.
        tween.Stop();
        EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.001f), expected));
    }
}

TEST_F(Frames, EventsReachThoseSubscribedAndTheirArgumentsAreReused)
{
    auto* const events = AddComponent<EventComponent>(&owner);
    QObject first, removed, added;
    auto gone = std::make_unique<QObject>();
    const auto noting = [this](QString name) {
        return [=, this](const NoteEvent& event) { trace << name + event.Text; };
    };
    events->Subscribe<NoteEvent>(&first, [&](const NoteEvent&) {
        events->Unsubscribe<NoteEvent>(&removed);
        events->Subscribe<NoteEvent>(&added, noting("added"));
    });
    events->Subscribe<NoteEvent>(&removed, noting("removed"));
    events->Subscribe<NoteEvent>(gone.get(), noting("gone"));
    events->Subscribe<NoteEvent>(&owner, noting("twice"));
    // The same owner and event type again: this handler replaces the one above, while that for
    // OtherEvent is untouched.
    events->Subscribe<NoteEvent>(&owner, noting("once"));
    events->Subscribe<OtherEvent>(&owner, [&](const auto&) { trace << "other"; });
    gone.reset();

    auto event = NoteEvent::Create("1", 1);
    const NoteEvent* const instance = event.get();
    events->FireNow(std::move(event));
    EXPECT_EQ(Take(), "once1");

    const auto reused = ReferencePool::Acquire<NoteEvent>();
    EXPECT_EQ(reused.get(), instance);
    EXPECT_TRUE(reused->Text.isNull());
    EXPECT_EQ(reused->Number, 0);

    // With first gone the second event changes no subscriptions; added stays subscribed from the
    // first one and now gets its turn.
    events->Unsubscribe<NoteEvent>(&first);
    events->Fire(NoteEvent::Create("2", 0));
    EXPECT_EQ(Take(), "");
    Step();
    EXPECT_EQ(Take(), "once2 added2");
}

} // namespace
