#pragma once

#include <QMap>
#include <QTcpServer>

#include <functional>

/// A request as it crossed the socket.
struct WireRequest {
    QByteArray method;
    QByteArray target;
    QMap<QByteArray, QByteArray> headers; ///< Names in lower case.
    QByteArray body;

    QByteArray Path() const { return target.split('?').first(); }
    /// The method, the target and, after a blank, any body.
    QByteArray Line() const { return method + ' ' + target + (body.isEmpty() ? "" : ' ' + body); }
};

/// An HTTP server on loopback that keeps what it is sent and answers as the test says.
class ScriptedServer {
public:
    /// Gives the bytes to send before the connection is closed; none leaves the request waiting.
    using Handler = std::function<std::optional<QByteArray>(const WireRequest&)>;

    static QByteArray Http(const QByteArray& body, int status = 200, const QByteArray& headers = {});

    ScriptedServer();

    QString Address() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void Answer(const QByteArray& body, int status = 200);
    QByteArrayList Lines() const;

    Handler handler;
    QList<WireRequest> requests;

private:
    void Serve(QTcpSocket& socket);

    QTcpServer m_server;
};
