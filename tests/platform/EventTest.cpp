/*
 * Checks what Event does when its handlers add, remove, replace or delete one another while it is
 * raised. Each case of the table arranges fresh Listeners, raises 1 and then 2, and compares the
 * trace and the number of handlers left. The second raise shows what a change made during the
 * first one leads to. Further tests cover logged errors, a torn down Behaviour and reference
 * arguments.
 */
#include "platform/engine/Event.h"
#include "platform/engine/Behaviour.h"
#include "tests/support/Testing.h"

#include <memory>

namespace {

/// Three owners whose handlers write their name and the value raised to one trace.
struct Listeners {
    // Declared before the owners and so destroyed after them: an owner that dies still finds its
    // event alive.
    Event<int> event;
    std::unique_ptr<QObject> a = std::make_unique<QObject>(), b = std::make_unique<QObject>(),
                             c = std::make_unique<QObject>();
    QStringList trace;

    std::function<void(int)> Note(const QString& name)
    {
        // The handler keeps a pointer to this Listeners, which must stay where it is as long as
        // the event can call it.
        return [this, name](int value) { trace << name + QString::number(value); };
    }

    void AddAll()
    {
        event.Add(a.get(), Note("a"));
        event.Add(b.get(), Note("b"));
        event.Add(c.get(), Note("c"));
    }
};

struct Case {
    const char* rule;
    std::function<void(Listeners&)> arrange;
    /// The trace of raising 1 and then 2.
    QString trace;
    int countAfter;
};

} // namespace

TEST(Event, FollowsItsRulesWhileRaised)
{
    const Case cases[] = {
        {"handlers run in the order of their adding", [](Listeners& l) { l.AddAll(); }, "a1 b1 c1 a2 b2 c2", 3},
        {"adding again for an owner replaces its handler, which then runs last",
         [](Listeners& l) {
             l.AddAll();
             l.event.Add(l.a.get(), l.Note("A"));
         },
         "b1 c1 A1 b2 c2 A2", 3},
        {"one added while raising waits for the next raise",
         [](Listeners& l) {
             l.event.Add(l.a.get(), [&l](int value) {
                 l.trace << "a" + QString::number(value);
                 // Without this test the second raise would replace c, and a handler replaced
                 // while raising sits that raise out, so c2 would be missing.
                 if (value == 1)
                     l.event.Add(l.c.get(), l.Note("c"));
             });
             l.event.Add(l.b.get(), l.Note("b"));
         },
         "a1 b1 a2 b2 c2", 3},
        {"one removed while raising is not called any more",
         [](Listeners& l) {
             l.event.Add(l.a.get(), [&l](int value) {
                 l.trace << "a" + QString::number(value);
                 // The second raise removes b once more, which must do nothing for an owner
                 // without a handler.
                 l.event.Remove(l.b.get());
             });
             l.event.Add(l.b.get(), l.Note("b"));
             l.event.Add(l.c.get(), l.Note("c"));
         },
         "a1 c1 a2 c2", 2},
        {"one replaced while raising runs neither in its old nor its new form",
         [](Listeners& l) {
             l.event.Add(l.a.get(), [&l](int value) {
                 l.trace << "a" + QString::number(value);
                 // Only the first raise replaces b; the second then finds B in place and calls it.
                 if (value == 1)
                     l.event.Add(l.b.get(), l.Note("B"));
             });
             l.event.Add(l.b.get(), l.Note("b"));
         },
         "a1 a2 B2", 2},
        {"a handler dies with its owner",
         [](Listeners& l) {
             l.AddAll();
             l.b.reset();
         },
         "a1 c1 a2 c2", 2},
        {"an owner deleted while raising is not called any more",
         [](Listeners& l) {
             l.event.Add(l.a.get(), [&l](int value) {
                 l.trace << "a" + QString::number(value);
                 l.c.reset();
             });
             l.event.Add(l.b.get(), l.Note("b"));
             l.event.Add(l.c.get(), l.Note("c"));
         },
         "a1 b1 a2 b2", 2},
        {"one that throws keeps none of the others from running",
         [](Listeners& l) {
             l.event.Add(l.a.get(), l.Note("a"));
             // Throwing does not cost a handler its place: the count stays at 3.
             l.event.Add(l.b.get(), [](int) { throw Error("broken"); });
             l.event.Add(l.c.get(), l.Note("c"));
         },
         "a1 c1 a2 c2", 3},
        {"removing the handler of one owner leaves the others",
         [](Listeners& l) {
             l.AddAll();
             l.event.Remove(l.a.get());
         },
         "b1 c1 b2 c2", 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rule);
        Listeners listeners;
        test.arrange(listeners);
        const LogCapture log;
        listeners.event.Raise(1);
        listeners.event.Raise(2);
        EXPECT_EQ(listeners.trace.join(' '), test.trace);
        EXPECT_EQ(listeners.event.Count(), test.countAfter);
    }
}

TEST(Event, AnErrorOfAHandlerIsLogged)
{
    Event<> event;
    const QObject owner;
    event.Add(&owner, [] { throw Error("broken"); });
    const LogCapture log;
    event.Raise();
    EXPECT_THAT(log.Lines(), testing::ElementsAre("Unhandled error: broken"));
}

TEST(Event, AHandlerOfADestroyedBehaviourRunsNoMoreThoughItsObjectIsNotYetDeleted)
{
    Event<> event;
    Behaviour behaviour;
    int runs = 0;
    event.Add(&behaviour, [&runs] { ++runs; });
    event.Raise();
    // TearDown leaves the object itself alive, so the event cannot rely on the owner's deletion to
    // drop the handler.
    behaviour.TearDown();
    event.Raise();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(event.Count(), 0);
}

TEST(Event, HandlersTakeReferenceArgumentsAsTheObjectRaised)
{
    Event<QString&, const QString&> event;
    const QObject first, second;
    // Both handlers work on the caller's text: "a" becomes "ab", then "abB". With copies it would
    // still be "a".
    event.Add(&first, [](QString& text, const QString& more) { text += more; });
    event.Add(&second, [](QString& text, const QString& more) { text += more.toUpper(); });
    QString text = "a";
    event.Raise(text, "b");
    EXPECT_EQ(text, "abB");
}
