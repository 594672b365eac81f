/*
 * Reads a script line by line and runs each command while the app's event loop keeps turning. Run
 * waits for input, parses it into a ScriptLine and hands it to Execute, which looks up the command
 * by its first word. A message handler notes the first QML warning, and both WaitUntil and Execute
 * turn it into an Error. Whatever is thrown ends in Run, which adds the place in the script and,
 * if asked for, a picture of the window.
 */
#include "ScriptRunner.h"

#include "platform/engine/Engine.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>

#include <poll.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// One for the whole process, so only one ScriptRunner may live at a time: a second would store
// NoteQmlWarnings here, and the handler would call itself without end.
QtMessageHandler previousHandler = nullptr;
// Guards the text below, as Qt calls the handler on whichever thread logs.
QMutex warningLock;
QString firstQmlWarning;

void NoteQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression qmlCategory(R"(^(qml|js|qt\.qml.*|qt\.quick.*)$)");
    // The web view's module registers three of its value types in a way that its own Qt version warns of, each time it
    // is loaded; nothing of ours is wrong then.
    const bool isWebViewNoise = message.startsWith("QWebEngine")
                             && message.contains("is neither a QObject, nor default- and copy-constructible");
    // Goes by the text or by the category: "qt.quick.layouts" counts, "qt.gui" alone does not.
    if (type != QtDebugMsg && type != QtInfoMsg && !isWebViewNoise
        && (message.contains(".qml") || message.contains("QML") || message.startsWith("QQml")
            || qmlCategory.match(context.category).hasMatch())) {
        const QMutexLocker locker(&warningLock);
        if (firstQmlWarning.isEmpty())
            firstQmlWarning = message;
    }
    // Every message is passed on, noted or not, and the lock is already released here.
    previousHandler(type, context, message);
}

void FailOnQmlWarning()
{
    // The warning is not cleared, so every later check throws again.
    const QMutexLocker locker(&warningLock);
    if (!firstQmlWarning.isEmpty())
        throw Error("QML warning: " + firstQmlWarning);
}

bool IsReadable(int descriptor)
{
    pollfd request{descriptor, POLLIN, 0};
    // A timeout of 0 asks without waiting. A closed pipe also gives a result other than 0, so the
    // caller goes on to read and finds the end.
    return poll(&request, 1, 0) != 0;
}

} // namespace

ScriptLine::ScriptLine(const QString& text)
    : m_text(text.trimmed())
    , m_words(m_text.simplified().split(' ', Qt::SkipEmptyParts))
{
}

QString ScriptLine::Word(int index) const
{
    if (!Has(index))
        throw Error("an argument is missing");
    return m_words[index];
}

double ScriptLine::Number(int index) const
{
    bool ok = false;
    const double number = Word(index).toDouble(&ok);
    // The bound keeps the number within the range of int, to which commands convert it.
    if (!ok || !std::isfinite(number) || std::abs(number) > 1e9)
        throw Error(QString("\"%1\" is no number").arg(Word(index)));
    return number;
}

int ScriptLine::Choice(int index, const QStringList& choices) const
{
    const qsizetype position = choices.indexOf(Word(index));
    if (position < 0)
        throw Error("expected one of " + choices.join(", "));
    return int(position);
}

QString ScriptLine::Rest(int index) const
{
    // Works on the trimmed text, so sections and words have the same indexes. For "type a  b",
    // Rest(1) is "a  b" with both blanks, while Word(1) is "a".
    return m_text.section(QRegularExpression("\\s+"), index);
}

ScriptRunner::ScriptRunner(QString failureShot)
    : m_failureShot(std::move(failureShot))
{
    previousHandler = qInstallMessageHandler(NoteQmlWarnings);
}

ScriptRunner::~ScriptRunner()
{
    qInstallMessageHandler(previousHandler);
}

void ScriptRunner::Run(const QString& path)
{
    // Unbuffered, so that poll tells the truth about what is left.
    QFile file(path);
    const auto mode = QFile::ReadOnly | QFile::Unbuffered;
    if (!(path == "-" ? file.open(STDIN_FILENO, mode) : file.open(mode)))
        throw Error(path + ": " + file.errorString());

    ScriptLine line({});
    int number = 0;
    try {
        Settle();
        for (;;) {
            // Running out of patience only starts another wait, so a script typed or piped in may
            // pause for any time while the app runs on.
            while (!WaitUntil([&] { return IsReadable(file.handle()); })) {
            }
            const QByteArray text = file.readLine();
            // A blank line still holds its line break, so empty text means there is nothing left
            // to read.
            if (text.isEmpty())
                break;
            // Blank lines and comments count too, which keeps the number equal to that in the
            // script.
            ++number;
            line = ScriptLine(QString::fromUtf8(text));
            if (line.Has(0) && !line.Word(0).startsWith('#'))
                Execute(line);
        }
        Settle();
    } catch (const Error& error) {
        QString message = QString("%1:%2: %3: %4").arg(path, QString::number(number), line.Rest(0), error.what());
        if (!m_failureShot.isEmpty() && Screen::Instance().Window().grabWindow().save(m_failureShot, "PNG"))
            message += "\nThe window at that moment: " + m_failureShot;
        throw Error(message);
    }
}

void ScriptRunner::Execute(const ScriptLine& line)
{
    const auto found = m_commands.find(line.Word(0));
    if (found == m_commands.end())
        throw Error("unknown command");
    // After the app has quit, only "quits" may still run.
    if (Engine::Instance().IsQuitting() && found->first != "quits")
        throw Error("the app has quit");
    found->second(line);
    // Catches a warning from a command that never waited.
    FailOnQmlWarning();
}

bool ScriptRunner::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    const QDeadlineTimer deadline(FromSeconds(float(seconds)), Qt::PreciseTimer);
    QEventLoop loop;
    for (;;) {
        FailOnQmlWarning();
        // Tested before the deadline, so the condition is tried at least once even with 0 seconds.
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // Wakes the loop after 5 ms to test again; until then exec handles the app's events.
        QTimer::singleShot(5ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void ScriptRunner::Settle()
{
    // The goal is fixed when the wait begins: at frame 100 it is 102. Two counts are needed for
    // one whole frame to pass after the call. If frames stop coming, the wait ends after the
    // default patience without an error.
    WaitUntil([goal = Time::FrameCount() + 2] { return Time::FrameCount() >= goal; });
}

void ScriptRunner::Print(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    // Without the flush, a program reading through a pipe would get the line late.
    std::fflush(stdout);
}
