#pragma once

#include "demo/app/Demo.h"
#include "demo/app/script/ScriptRunner.h"
#include "demo/standin/BackendProcess.h"

#include <QTemporaryDir>

class QQuickItem;

/// Whether that form is open and showing.
bool Showing(const QString& form);

/// The resident memory once the script engine and the allocator have handed back what is free: memory still held,
/// not spare room, which grows in steps of its own.
double HeldMegabytes();

/// The demo app signed in on the home page, in an offscreen window, against a stand-in backend of its own that
/// serves the demo's media. The backend takes the given arguments besides. The user is a new guest, or the owner of
/// the number given.
class SignedInApp {
public:
    explicit SignedInApp(const QStringList& backendArguments = {}, const QString& phoneNumber = {});

    void Script(const QString& text);
    bool WaitUntil(const std::function<bool()>& condition, double seconds = ScriptRunner::DefaultPatience);
    /// Clicks the item and measures the milliseconds to the first frame drawn while the condition holds.
    double PressAndTimeFirstFrame(const QQuickItem* item, const std::function<bool()>& shown);
    /// Back to the page below, once everything has come to rest.
    void Back(const QString& below);

private:
    QTemporaryDir m_folder;
    BackendProcess m_backend;
    Demo m_demo;
    ScriptRunner m_runner;
};
