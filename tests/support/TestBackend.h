#pragma once

#include "Testing.h"
#include "demo/standin/BackendControl.h"
#include "demo/standin/BackendProcess.h"

#include <QTemporaryDir>

/// A korvato-backend of the test's own, on a free port with fresh data: the process and its controls in one.
class TestBackend : private QTemporaryDir, public BackendProcess, public BackendControl {
public:
    explicit TestBackend(const QStringList& arguments = {})
        : BackendProcess(path(), arguments, ExecutablePath("korvato-backend"))
        , BackendControl(HttpAddress())
    {
    }

    QString DataFolder() const { return path(); }

    /// Users and tokens stay; ordered failures and the record of requests go.
    void KillAndRestart()
    {
        Kill();
        Start();
    }
};
