#pragma once

#include <QProcess>

/// korvato-backend as a child process. It ends with this object, and with this process should that be killed.
class BackendProcess {
public:
    /// Starts the server on a free port and waits until it listens; throws Error when it does not. By default the
    /// executable is the one beside the running program.
    explicit BackendProcess(const QString& dataFolder, const QStringList& arguments = {},
                            const QString& executable = {});
    ~BackendProcess();
    Q_DISABLE_COPY_MOVE(BackendProcess)

    QString HttpAddress() const { return QString("http://127.0.0.1:%1").arg(m_port); }
    QString WebSocketAddress() const { return WebSocketAddressOf(HttpAddress()); }
    QString AnalyticsAddress() const { return AnalyticsAddressOf(HttpAddress()); }
    /// The same for a server that someone else has started.
    static QString WebSocketAddressOf(const QString& httpAddress);
    static QString AnalyticsAddressOf(const QString& httpAddress);

    /// Starts it again, on the same port and data. Does nothing while it runs.
    void Start();
    /// Asks it to end. True when it ended cleanly.
    bool Stop();
    /// Ends it as a crash would.
    void Kill();

private:
    QStringList m_arguments;
    int m_port = 0;
    QProcess m_process;
};
