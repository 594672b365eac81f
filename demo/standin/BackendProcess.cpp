/*
 * Runs the server as a child process and learns its address from the first line it prints. The
 * constructor prepares the process and calls Start, which blocks until that line arrives; the
 * destructor goes through Stop, which asks first and then kills. The port is kept across runs, so
 * addresses handed out earlier still hold after a restart.
 */
#include "BackendProcess.h"

#include "platform/engine/Log.h"

#include <QCoreApplication>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

BackendProcess::BackendProcess(const QString& dataFolder, const QStringList& arguments, const QString& executable)
    : m_arguments(QStringList{"--data", dataFolder} + arguments)
{
    m_process.setProgram(executable.isEmpty() ? QCoreApplication::applicationDirPath() + "/korvato-backend"
                                              : executable);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the server's program is loaded. Linux then kills the child when the
    // thread that started it ends, so that thread must live as long as the server is needed. If
    // the parent died before prctl took effect no signal would come; the changed parent id reveals
    // this and the child exits.
    m_process.setChildProcessModifier([parent = getpid()] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
    });
    Start();
}

BackendProcess::~BackendProcess()
{
    Stop();
}

QString BackendProcess::WebSocketAddressOf(const QString& httpAddress)
{
    return "ws" + httpAddress.mid(qstrlen("http")) + "/push";
}

QString BackendProcess::AnalyticsAddressOf(const QString& httpAddress)
{
    return httpAddress + "/analytics";
}

void BackendProcess::Start()
{
    if (m_process.state() != QProcess::NotRunning)
        return;
    // The port is 0 on the first start, which leaves the choice to the server; later starts pass
    // the port it reported.
    m_process.setArguments(m_arguments + QStringList{"--port", QString::number(m_port)});
    m_process.start();
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead()) {
            // QProcess reports UnknownError when no error has occurred, which here means that the
            // server exited before printing a line.
            const QString reason = m_process.error() == QProcess::UnknownError ? "it ended" : m_process.errorString();
            // A throw out of the constructor skips the destructor, so the child has to be ended
            // here.
            Kill();
            throw Error("Cannot start " + m_process.program() + ": " + reason);
        }
    }
    m_port = QUrl(m_process.readLine().trimmed()).port();
}

bool BackendProcess::Stop()
{
    m_process.terminate();
    m_process.waitForFinished(5000);
    // Ends a server that ignored the request for five seconds; the exit status then counts as a
    // crash and the result is false. After an orderly end this does nothing.
    Kill();
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void BackendProcess::Kill()
{
    m_process.kill();
    m_process.waitForFinished();
}
