/*
 * Gives scripts their commands for operating and checking the interface. A command finds items by
 * name through ItemFinder, polls with the runner's WaitUntil until they are ready or time is up,
 * and throws an Error saying what it last saw. Pointer commands go through Reach first, then send
 * Qt Test events to the window and let the runner settle before the next line. The numbers kept by
 * `remember` are shared with `sum` through one static table.
 */
#include "InterfaceCommands.h"

#include "ItemFinder.h"
#include "ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIStack.h"

#include <QDir>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// How long a pointer command waits for a page to finish appearing, or for a loading pop-up to go.
constexpr double PointerPatience = 5;

QQuickWindow* Window()
{
    return &Screen::Instance().Window();
}

// The condition is never met, so the full time passes in WaitUntil; running out of time is no
// failure here.
void Sleep(ScriptRunner& runner, double seconds)
{
    runner.WaitUntil([] { return false; }, seconds);
}

/// The point at which a click reaches the item, once it has come to rest there.
QPoint Reach(ScriptRunner& runner, const QString& name, int index = 0)
{
    QString obstacle;
    QPoint point;
    qint64 restingSince = 0;
    const auto reachable = [&] {
        // Looked up afresh at each try, as a page may replace its items in the meantime. An index
        // past the last match gives null, which counts as not showing.
        const QQuickItem* const item = ItemFinder::Named(name).value(index);
        if (item)
            ItemFinder::ScrollIntoView(item);
        obstacle = item ? ItemFinder::Obstacle(item) : "it is not showing";
        const QPoint now = obstacle.isEmpty() ? ItemFinder::TargetPoint(item) : QPoint();
        // The exchange stands first so that the new point is stored even when there is an
        // obstacle. A move or an obstacle starts the count of frames again.
        if (std::exchange(point, now) != now || !obstacle.isEmpty())
            restingSince = Time::FrameCount();
        // If the item last moved in frame 40, it counts as resting from frame 42. A click sent
        // during an animation could miss.
        return Time::FrameCount() >= restingSince + 2;
    };
    // The obstacle is that of the last try; without one, the point itself never came to rest.
    if (!runner.WaitUntil(reachable, PointerPatience))
        throw Error(obstacle.isEmpty() ? "it keeps moving" : obstacle);
    return point;
}

void Tap(ScriptRunner& runner, const QString& name, int index = 0)
{
    QTest::mouseClick(Window(), Qt::LeftButton, {}, Reach(runner, name, index));
    runner.Settle();
}

/// A click at a place of the item: X and Y are shares of its width and height from its upper left corner.
void Touch(ScriptRunner& runner, const ScriptLine& line)
{
    // Called for its waiting and scrolling; the point it returns is the middle and is not used.
    Reach(runner, line.Word(1));
    const QQuickItem* const item = ItemFinder::Named(line.Word(1)).value(0);
    if (!item)
        throw Error("it is not showing");
    // Shares outside 0 to 1 are pulled to the nearest edge. On an item of 200 by 40, "0.25 0.5"
    // clicks at (50, 20) from its corner.
    const QPointF share(std::clamp(line.Number(2), 0.0, 1.0), std::clamp(line.Number(3), 0.0, 1.0));
    const QPointF point = item->mapToScene({share.x() * item->width(), share.y() * item->height()});
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point.toPoint());
    runner.Settle();
}

void Press(ScriptRunner& runner, QKeyCombination key)
{
    QTest::keyClick(Window(), key.key(), key.keyboardModifiers());
    runner.Settle();
}

void Type(ScriptRunner& runner, const ScriptLine& line)
{
    // The tap gives the field the focus, and End puts the cursor behind any text already there, so
    // typing adds to it and does not replace it.
    Tap(runner, line.Word(1));
    QTest::keyClick(Window(), Qt::Key_End);
    // Goes by whole code points: a character outside the basic plane, such as an emoji, is sent as
    // one event and not as two surrogate halves.
    for (const char32_t character : line.Rest(2).toUcs4()) {
        // Qt's codes for letter keys are those of the capitals, so "a" goes out with Qt::Key_A,
        // while the text sent along keeps its case. Characters beyond ASCII have only their text.
        const auto key = character < 0x80 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, Window(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    runner.Settle();
}

// Moves in small timed steps, as a single jump would not look like a drag to controls that follow
// the pointer's path or speed.
void Drag(ScriptRunner& runner, const ScriptLine& line)
{
    constexpr int Steps = 16;
    constexpr int StepMilliseconds = 16;
    const QPointF distance(line.Number(2), line.Number(3));
    const QPoint start = Reach(runner, line.Word(1));
    QTest::mousePress(Window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= Steps; ++step) {
        Sleep(runner, StepMilliseconds / 1000.0);
        // Reckoned from the start each time, so rounding does not add up: with a distance of 100,
        // step 1 is at 6 and step 8 at 50.
        QTest::mouseMove(Window(), start + (distance * step / Steps).toPoint(), StepMilliseconds);
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, start + distance.toPoint(), StepMilliseconds);
    runner.Settle();
}

void Wait(ScriptRunner& runner, const ScriptLine& line, bool showing)
{
    // With showing true this is met once the list is not empty, with showing false once it is.
    if (!runner.WaitUntil([&] { return ItemFinder::Named(line.Word(1)).isEmpty() != showing; },
                          line.Number(2, ScriptRunner::DefaultPatience)))
        throw Error(showing ? "it is not showing" : "it is still showing");
}

// Passes if one of the items with the name reads exactly the given text, apart from spaces at the
// ends of the item's text. A part of the text is not enough, and case counts.
void Expect(ScriptRunner& runner, const ScriptLine& line)
{
    QStringList texts;
    const auto matches = [&] {
        // Cleared at each try, so that the error quotes only what was there at the last one.
        texts.clear();
        for (const QQuickItem* item : ItemFinder::Named(line.Word(1)))
            texts << ItemFinder::TextOf(item).trimmed();
        return texts.contains(line.Rest(2));
    };
    if (!runner.WaitUntil(matches))
        throw Error(texts.isEmpty() ? "it is not showing" : "it reads \"" + texts.join("\", \"") + '"');
}

/// "between NAME LOW HIGH": until the item's text is a number from LOW to HIGH.
void ExpectBetween(ScriptRunner& runner, const ScriptLine& line)
{
    QStringList texts;
    const auto matches = [&] {
        texts.clear();
        for (const QQuickItem* item : ItemFinder::Named(line.Word(1)))
            texts << ItemFinder::TextOf(item).trimmed();
        // Both limits are included. The whole text must be a number: "72" can match, "72 kcal" and
        // "1,234" cannot, unlike in `remember` and `sum`.
        return std::ranges::any_of(texts, [&](const QString& text) {
            bool ok = false;
            const double number = text.toDouble(&ok);
            return ok && number >= line.Number(2) && number <= line.Number(3);
        });
    };
    if (!runner.WaitUntil(matches))
        throw Error(texts.isEmpty() ? "it is not showing" : "it reads \"" + texts.join("\", \"") + '"');
}

/// The number that a text shows, its grouping and any words round it left out: "1,234 kcal" is 1234.
std::optional<double> NumberIn(const QString& text)
{
    // Finds the first number only, with an optional minus, commas and decimals: "-1,234.50 of
    // 2,000" gives -1234.5.
    static const QRegularExpression number(R"(-?\d[\d,]*(\.\d+)?)");
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured().remove(',').toDouble();
}

/// The numbers that `remember` has kept, by their keys, for the rest of the script.
QHash<QString, double>& Remembered()
{
    static QHash<QString, double> numbers;
    return numbers;
}

// The first word is the key and the second the item's name. A key used before gets the new number.
void Remember(ScriptRunner& runner, const ScriptLine& line)
{
    std::optional<double> number;
    const bool found = runner.WaitUntil([&] {
        const QList<QQuickItem*> items = ItemFinder::Named(line.Word(2));
        // Only the first match counts, the one nearest the top. While it shows no number yet, such
        // as during loading, the wait goes on.
        number = items.isEmpty() ? std::nullopt : NumberIn(ItemFinder::TextOf(items.first()));
        return number.has_value();
    });
    if (!found)
        throw Error("it shows no number");
    Remembered()[line.Word(1)] = *number;
}

// The first word names the item, the rest are keys. With 300 and 450.5 remembered, an item reading
// "750.5 kcal" passes. The sum is fixed before the wait; only the shown text is read again.
void ExpectSum(ScriptRunner& runner, const ScriptLine& line)
{
    double sum = 0;
    for (int word = 2; line.Has(word); ++word) {
        // Checked first because operator[] would add a missing key with the value 0, and a
        // misspelt key would go unnoticed.
        if (!Remembered().contains(line.Word(word)))
            throw Error("nothing was remembered as " + line.Word(word));
        sum += Remembered()[line.Word(word)];
    }
    QString shown;
    const bool matches = runner.WaitUntil([&] {
        const QList<QQuickItem*> items = ItemFinder::Named(line.Word(1));
        shown = items.isEmpty() ? QString() : ItemFinder::TextOf(items.first());
        const std::optional<double> number = NumberIn(shown);
        // Decimals added as doubles may be off in the last digits, so equality is not asked for.
        return number && std::abs(*number - sum) < 1e-6;
    });
    if (!matches)
        throw Error("it reads \"" + shown + "\", not " + QString::number(sum));
}

void PrintText(ScriptRunner& runner, const ScriptLine& line)
{
    if (!runner.WaitUntil([&] { return !ItemFinder::Named(line.Word(1)).isEmpty(); }, PointerPatience))
        throw Error("it is not showing");
    // Line breaks become spaces, so each `text` command prints a single line.
    ScriptRunner::Print(ItemFinder::TextOf(ItemFinder::Named(line.Word(1)).first()).replace('\n', ' '));
}

void Shoot(ScriptRunner& runner, const ScriptLine& line)
{
    // The rest of the line is the path, so it may contain spaces.
    const QString path = line.Word(1).isEmpty() ? QString() : line.Rest(1);
    Sleep(runner, 0.2); // The controls' own short animations.
    // The result is ignored: after a second the picture is taken even if a view is still moving.
    runner.WaitUntil(ItemFinder::ViewsAreAtRest, 1);
    // QImage::save creates no folders, so they are made first. The format is PNG whatever the
    // file's ending.
    if (!QDir().mkpath(QFileInfo(path).path()) || !Window()->grabWindow().save(path, "PNG"))
        throw Error("the file cannot be written");
}

void ChangeScene(ScriptRunner& runner, const ScriptLine& line)
{
    // Looked up first, so that a misspelt name fails here, before any change of scene is
    // requested.
    if (!Assets::Instance().Layout(AssetKind::Scene, line.Word(1)))
        throw Error("there is no such scene");
    GameEntry::ChangeScene(line.Word(1));
    runner.Settle();
}

void OpenForm(ScriptRunner& runner, const ScriptLine& line)
{
    // The slash and the dot make the name match in full: "Home" finds ".../Home." but not
    // ".../HomeMenu.". The first of several matches is opened.
    const QString key = Assets::Instance().Names(AssetKind::Form).filter('/' + line.Word(1) + '.').value(0);
    if (GameEntry::UIStack->PushAndOpen(key) == 0)
        throw Error("the form cannot be opened");
    runner.Settle();
}

/// Turns the device, as a page that changes the orientation would.
void Turn(ScriptRunner& runner, const ScriptLine& line)
{
    if (line.Word(1) == "landscape")
        GameEntry::UI->RotateScreen(ScreenOrientation::LandscapeLeft);
    else if (line.Word(1) == "portrait")
        GameEntry::UI->VerticalScreen();
    else
        throw Error("turn takes landscape or portrait");
    runner.Settle();
}

} // namespace

// The commands keep a reference to the runner that they are added to.
void AddInterfaceCommands(ScriptRunner& runner)
{
    // Takes plain function pointers, so the lambdas below must not capture anything; what they
    // need comes from the runner and the line.
    const auto add = [&runner](const char* name, void (*command)(ScriptRunner&, const ScriptLine&)) {
        runner.Add(name, std::bind_front(command, std::ref(runner)));
    };
    add("wait", [](auto& runner, auto& line) { Wait(runner, line, true); });
    add("gone", [](auto& runner, auto& line) { Wait(runner, line, false); });
    // The optional second word picks among items of the same name, counted from 0 at the top.
    add("tap", [](auto& runner, auto& line) { Tap(runner, line.Word(1), int(line.Number(2, 0))); });
    add("touch", Touch);
    add("type", Type);
    add("drag", Drag);
    add("back", [](auto& runner, auto&) { Press(runner, Input::BackKey); });
    add("key", [](auto& runner, auto& line) {
        // Takes names in Qt's form, such as "Ctrl+A". Of a sequence of several strokes only the
        // first is pressed.
        const QKeySequence keys(line.Word(1));
        if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
            throw Error("there is no such key");
        Press(runner, keys[0]);
    });
    add("expect", Expect);
    add("between", ExpectBetween);
    add("text", PrintText);
    add("remember", Remember);
    add("sum", ExpectSum);
    add("names", [](auto&, auto&) {
        for (const QQuickItem* item : ItemFinder::Named())
            ScriptRunner::Print(ItemFinder::NameOf(item));
    });
    add("shot", Shoot);
    add("sleep", [](auto& runner, auto& line) { Sleep(runner, line.Number(1)); });
    add("scene", ChangeScene);
    add("open", OpenForm);
    add("turn", Turn);
    add("popup", [](auto& runner, auto& line) {
        if (!UIPopup::ShowPopup(line.Word(1)))
            throw Error("there is no such pop-up");
        runner.Settle();
    });
    add("quits", [](auto& runner, auto&) {
        if (!runner.WaitUntil([] { return Engine::Instance().IsQuitting(); }, PointerPatience))
            throw Error("the app is still running");
    });
}
