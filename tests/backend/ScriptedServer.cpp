/*
 * Accepts connections on a loopback port, gathers a request until its declared body is complete,
 * records it and writes back what the handler returns. The default handler, set before listening,
 * answers code 0. Everything runs in the test's own event loop, so a request is served only while
 * that loop turns.
 */
#include "ScriptedServer.h"

#include <QTcpSocket>

QByteArray ScriptedServer::Http(const QByteArray& body, int status, const QByteArray& headers)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Reason\r\nConnection: close\r\n" + headers
         + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

ScriptedServer::ScriptedServer()
{
    Answer(R"({"code":0})");
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* const socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}

void ScriptedServer::Answer(const QByteArray& body, int status)
{
    handler = [=](const WireRequest&) { return Http(body, status); };
}

QByteArrayList ScriptedServer::Lines() const
{
    QByteArrayList lines;
    for (const WireRequest& request : requests)
        lines << request.Line();
    return lines;
}

void ScriptedServer::Serve(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket, so a request that arrives in pieces is parsed again
    // from its start on the next readyRead.
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList first = lines.takeFirst().split(' ');
    WireRequest request{first[0], first[1], {}, bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines)
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // Without a content-length header the value is empty and toInt gives 0, so the request is
    // complete once its head is.
    if (request.body.size() < request.headers.value("content-length").toInt())
        return;

    socket.readAll();
    requests << request;
    if (const std::optional<QByteArray> answer = handler(request)) {
        socket.write(*answer);
        socket.disconnectFromHost();
    }
}
