/*
 * Carries links from later starts of the program to the one already running, over a local socket.
 * HandToRunning writes one line and waits for "ok"; in the running app, where Listen has
 * succeeded, Receive reads the line, answers it and passes it to Deliver, which emits the signal.
 * The launch link is only stored.
 */
#include "AppLinks.h"

#include "platform/engine/Log.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

/// A link is one line; nothing longer is taken from the socket.
constexpr qint64 MaxLinkBytes = 64 * 1024;

} // namespace

AppLinks::AppLinks(QString launchLink)
    : m_launchLink(std::move(launchLink))
{
}

AppLinks::~AppLinks()
{
    if (m_server)
        m_server->close();
}

QString AppLinks::DefaultName()
{
    return QString("korvato-links-%1").arg(getuid());
}

bool AppLinks::Listen(const QString& name)
{
    auto* const server = new QLocalServer(this);
    // Only this user may hand links over.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A socket left behind by an app that ended without closing it: nobody answers on it.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(200)) {
            delete server;
            return false;
        }
        // Done only after the probe got no answer within 200 ms, since removing the name would cut
        // a running app off from later starts.
        QLocalServer::removeServer(name);
        if (!server->listen(name)) {
            Log::Warning("Links from other starts cannot be taken: " + server->errorString());
            delete server;
            return false;
        }
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, &AppLinks::Receive);
    return true;
}

void AppLinks::Receive()
{
    while (QLocalSocket* const socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A link may arrive in pieces; an unfinished line stays buffered until the next
            // readyRead.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxLinkBytes)
                    socket->abort();
                return;
            }
            const QString link = QString::fromUtf8(socket->readLine(MaxLinkBytes)).trimmed();
            // Answered before the link is announced, so the sender does not wait for the signal's
            // handlers. An empty line is answered too, but not announced.
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            if (!link.isEmpty())
                Deliver(link);
        });
    }
}

bool AppLinks::HandToRunning(const QString& link, const QString& name, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QString line = link;
    // The first newline ends the message, so none may stay inside the link.
    line.remove('\n').remove('\r');
    socket.write(line.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // Each wait has the full timeout to itself, so the whole call can last longer than timeoutMs.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine().trimmed() == "ok";
}

void AppLinks::Deliver(const QString& link)
{
    emit linkActivated(link);
}
