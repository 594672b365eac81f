/*
 * Registers the "monkey" command, which plays a seeded run of random input on the window. For
 * every step the command picks an action by a drawn number, performs it through QTest, lets the
 * app settle and then notes which views are showing. All draws come from one generator, so adding,
 * removing or reordering a draw changes everything that follows for a given seed. Waiting goes
 * through the ScriptRunner, so a QML warning during a step throws and ends the run with the step's
 * number.
 */
#include "Monkey.h"

#include "ItemFinder.h"
#include "ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/framework/forms/UIView.h"

#include <QTest>

#include <random>

namespace {

/// What a user could type: words, digits, signs, Chinese, and now and then far too much.
QString RandomText(std::mt19937& random)
{
    static const QStringList pieces{"a",     "Korvato", "13800138000", "123456", " ",    "@", "%",    "'",   "\"",
                                    "<b>",   "../",     "运动",        "跑步",   "🙂", "-", "0",    "9",   "x",
                                    "Hello", "DROP",    "&amp;",       "\\",     "?",    "#", "中文", "1.5", "-1"};
    // About one time in twenty the upper limit is 80 pieces instead of 6. The count is still drawn
    // from 1 up, so the text is never empty, and a long draw may still come out short.
    const int count = std::uniform_int_distribution(1, random() % 20 == 0 ? 80 : 6)(random);
    QString text;
    for (int i = 0; i < count; ++i)
        text += pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)];
    return text;
}

class Monkey {
public:
    Monkey(ScriptRunner& runner, quint32 seed)
        : m_runner(runner)
        , m_random(seed)
    {
    }

    /// What it did, for the message of a failure.
    QString Step()
    {
        // The limits are cumulative: 0 to 49 taps a named item (50 %), 50 to 59 taps anywhere (10
        // %), 60 to 71 drags (12 %), 72 to 81 types (10 %), 82 to 91 goes back (10 %) and 92 to 99
        // waits (8 %).
        const int roll = Draw(0, 99);
        if (roll < 50)
            return TapNamed();
        if (roll < 60)
            return TapAnywhere();
        if (roll < 72)
            return DragSomething();
        if (roll < 82)
            return TypeSomewhere();
        if (roll < 92) {
            // The notice that a second back quits is up: the monkey stays, as the quitting is a journey of its own.
            if (!ItemFinder::Named(ExitNotice).isEmpty())
                return TapNamed();
            QTest::keyClick(Window(), Qt::Key_Escape);
            return "back";
        }
        const double seconds = Draw(1, 20) / 10.0;
        // The condition never holds, so this runs the app for the whole time, 0.1 to 2.0 seconds,
        // instead of blocking it as a sleep would.
        m_runner.WaitUntil([] { return false; }, seconds);
        return QString("waited %1 s").arg(seconds);
    }

    /// Notes the pages and pop-ups that are showing.
    void Look()
    {
        for (const QQuickItem* item : ItemFinder::Named()) {
            // Named also returns buttons and other items; only views count as pages or pop-ups.
            // The set keeps a view seen in many steps from being counted twice.
            if (qobject_cast<const UIView*>(item))
                m_seen.insert(ItemFinder::NameOf(item));
        }
    }

    QString Seen() const
    {
        QStringList names(m_seen.begin(), m_seen.end());
        // A QSet has no fixed order; sorting makes the messages of two runs comparable.
        names.sort();
        return QString("%1 pages and pop-ups seen: %2").arg(names.size()).arg(names.join(' '));
    }

private:
    static inline const QString ExitNotice = "ExitApp";

    static QQuickWindow* Window() { return &Screen::Instance().Window(); }

    // Both ends are included, and low must not exceed high. Callers that pick from a list
    // therefore check first that it is not empty, as size - 1 would be -1.
    int Draw(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // again.
    QPoint AnyPoint() { return {Draw(0, Window()->width() - 1), Draw(0, Window()->height() - 1)}; }

    QList<QQuickItem*> Reachable() const
    {
        QList<QQuickItem*> items = ItemFinder::Named();
        items.removeIf([](const QQuickItem* item) { return !ItemFinder::Obstacle(item).isEmpty(); });
        return items;
    }

    QString TapNamed()
    {
        const QList<QQuickItem*> items = Reachable();
        if (items.isEmpty())
            return TapAnywhere();
        QQuickItem* const item = items[Draw(0, int(items.size()) - 1)];
        // Read before the click, because what the click sets off could delete the item.
        const QString name = ItemFinder::NameOf(item);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, ItemFinder::TargetPoint(item));
        return "tap " + name;
    }

    QString TapAnywhere()
    {
        const QPoint point = AnyPoint();
        QTest::mouseClick(Window(), Qt::LeftButton, {}, point);
        return QString("tap at %1,%2").arg(point.x()).arg(point.y());
    }

    QString DragSomething()
    {
        const QList<QQuickItem*> items = Reachable();
        // One drag in four starts at any point even when there are items to grab. With no items
        // the draw is skipped, and so is the choice of an item.
        const QPoint start = items.isEmpty() || Draw(0, 3) == 0
                               ? AnyPoint()
                               : ItemFinder::TargetPoint(items[Draw(0, int(items.size()) - 1)]);
        // Within the window, where the events would go.
        const QPoint end(std::clamp(start.x() + Draw(-400, 400), 0, Window()->width() - 1),
                         std::clamp(start.y() + Draw(-600, 600), 0, Window()->height() - 1));
        // Taken after the clamping, so that the message tells the real drag: from x = 100 a draw
        // of -400 ends at 0, which makes the distance -100.
        const QPoint distance = end - start;
        constexpr int Steps = 8;
        QTest::mousePress(Window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= Steps; ++step) {
            // Lets the app handle each move before the next one, so that it sees a movement spread
            // over time and not one jump.
            m_runner.WaitUntil([] { return false; }, 0.016);
            // Multiplying before dividing keeps the path even: a distance of 400 gives 50, 100 and
            // so on, and step 8 lands exactly on the end, where the button is released.
            QTest::mouseMove(Window(), start + distance * step / Steps);
        }
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, start + distance);
        return QString("drag from %1,%2 by %3,%4").arg(start.x()).arg(start.y()).arg(distance.x()).arg(distance.y());
    }

    QString TypeSomewhere()
    {
        QList<QQuickItem*> fields;
        // Walks the whole item tree and not just the named items, since a text field need not have
        // a name. The lambda gets itself as an argument because it cannot name itself. An
        // invisible item ends its branch, as its children are not visible either.
        const auto collect = [&](const auto& self, QQuickItem* item) -> void {
            if (!item->isVisible())
                return;
            if ((item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && item->isEnabled()
                && ItemFinder::Obstacle(item).isEmpty())
                fields << item;
            // Tested after the item itself but before its children, so the walk never enters a web
            // page.
            if (ItemFinder::IsWebPage(item))
                return;
            for (QQuickItem* child : item->childItems())
                self(self, child);
        };
        collect(collect, Window()->contentItem());
        if (fields.isEmpty())
            return TapAnywhere();
        QQuickItem* const field = fields[Draw(0, int(fields.size()) - 1)];
        QTest::mouseClick(Window(), Qt::LeftButton, {}, ItemFinder::TargetPoint(field));
        const QString text = RandomText(m_random);
        // Goes by whole code points: the emoji is two UTF-16 units and would otherwise be sent as
        // two broken halves. The message below counts units, so there it adds two.
        for (const char32_t character : text.toUcs4()) {
            // Qt's key codes for ASCII are those of the capitals, so "a" is sent as Key_A with the
            // text "a". Other characters have no such code and arrive through their text alone.
            const auto key = character < 0x80 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, Window(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
        if (Draw(0, 2) == 0)
            QTest::keyClick(Window(), Qt::Key_Return);
        return QString("typed %1 characters").arg(text.size());
    }

    ScriptRunner& m_runner;
    std::mt19937 m_random;
    QSet<QString> m_seen;
};

} // namespace

void AddMonkeyCommand(ScriptRunner& runner)
{
    // The lambda is stored in the runner it refers to, so the reference lives as long as the
    // command does.
    runner.Add("monkey", [&runner](const ScriptLine& line) {
        Monkey monkey(runner, quint32(line.Number(1)));
        const int steps = int(line.Number(2));
        // Set only when a step returns. If Step itself throws, the message carries the new step's
        // number with the description of the last one that finished.
        QString last = "nothing yet";
        for (int step = 1; step <= steps; ++step) {
            // Asked before each step, so that no input goes to an app that is quitting; the
            // current step has not run, hence step - 1.
            if (Engine::Instance().IsQuitting()) {
                ScriptRunner::Print(
                    QString("monkey: the app quit after %1 steps; %2").arg(step - 1).arg(monkey.Seen()));
                return;
            }
            try {
                last = monkey.Step();
                runner.Settle();
                monkey.Look();
            } catch (const Error& error) {
                throw Error(QString("at step %1 (%2): %3").arg(step).arg(last, error.what()));
            }
        }
        ScriptRunner::Print(QString("monkey: %1 steps; %2").arg(steps).arg(monkey.Seen()));
    });
}
