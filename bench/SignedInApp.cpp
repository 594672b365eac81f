/*
 * Brings the app to its signed-in home page and then drives it for a benchmark. The constructor
 * starts the backend, the demo and the script runner, runs the engine and plays the login as a
 * script. After that, scripts and waits all go through the one runner, while clicks and keys are
 * sent straight to the window.
 */
#include "SignedInApp.h"

#include "Benchmark.h"
#include "app/App.h"
#include "demo/app/script/InterfaceCommands.h"
#include "demo/app/script/ItemFinder.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>

#include <malloc.h>

bool Showing(const QString& form)
{
    const UIFormLogic* const page = GameEntry::UI ? GameEntry::UI->GetUIForm(form) : nullptr;
    return page && page->Visible();
}

// The members are built in the order the header declares them: the backend needs the folder's
// path, and the demo needs the backend's address. They are destroyed in reverse, so the folder
// outlasts both.
SignedInApp::SignedInApp(const QStringList& backendArguments, const QString& phoneNumber)
    : m_backend(m_folder.path() + "/backend",
                backendArguments + QStringList{"--media", QCoreApplication::applicationDirPath() + "/content"})
    , m_demo({.backendAddress = m_backend.HttpAddress(), .scripted = true})
    , m_runner({})
{
    // The commands are added before the first Script call, so that every script can use them.
    AddInterfaceCommands(m_runner);
    m_demo.AddCommands(m_runner);
    GameEntry::ChangeScene(App::StartScene);
    Engine::Instance().Run();
    const QString login = phoneNumber.isEmpty()
                            ? "tap jumpLogin\n"
                            : "type phoneNumber " + phoneNumber
                                  + "\ntap toggle\ntap nextPage\n"
                                    "wait UIView_A05_GetVerificationCode\ntype VerificationCode 1234\n";
    Script("wait UIView_PrivacyPolicy 20\ntap mAgreeBtn\nwait UIView_A04_Login\n" + login
           + "wait View_BasePage 20\nwait HomePage 30\ngone Loading 20\nwait CourseToShow 20\n");
}

void SignedInApp::Script(const QString& text)
{
    const QString path = m_folder.filePath("script");
    QFile file(path);
    if (!file.open(QFile::WriteOnly | QFile::Truncate) || file.write(text.toUtf8()) < 0)
        throw Error("Cannot write a script");
    // Closing flushes the buffered text, so the runner reads the whole script from the path.
    file.close();
    m_runner.Run(path);
}

bool SignedInApp::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    return m_runner.WaitUntil(condition, seconds);
}

double SignedInApp::PressAndTimeFirstFrame(const QQuickItem* item, const std::function<bool()>& shown)
{
    QQuickWindow& window = Screen::Instance().Window();
    QElapsedTimer timer;
    double milliseconds = -1;
    // Keeps only the first frame for which the condition holds: -1 means none yet, and later
    // frames leave the time alone.
    const QMetaObject::Connection connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (milliseconds < 0 && shown())
            milliseconds = double(timer.nsecsElapsed()) / 1e6;
    });
    // Found before the timer starts, so that the search is not part of the measured time.
    const QPoint point = ItemFinder::TargetPoint(item);
    timer.start();
    QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    const bool drawn = WaitUntil([&] { return milliseconds >= 0; });
    QObject::disconnect(connection);
    if (!drawn)
        throw Error("The page did not show");
    return milliseconds;
}

void SignedInApp::Back(const QString& below)
{
    QTest::keyClick(&Screen::Instance().Window(), Qt::Key_Escape);
    if (!WaitUntil([&] { return Showing(below) && ItemFinder::ViewsAreAtRest(); }))
        throw Error("Going back did not reach " + below);
    m_runner.Settle();
}

double HeldMegabytes()
{
    // Garbage goes first: what the script engine frees here is then there for malloc_trim to give
    // back to the system.
    Assets::Instance().Qml().collectGarbage();
    malloc_trim(0);
    return ResidentMegabytes();
}
