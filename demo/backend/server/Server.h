#pragma once

#include "Call.h"

#include <QAbstractHttpServer>

/// The stand-in for the Korvato service. It finds a request's route, checks the login, and lets any failure that a test
/// has ordered come first.
class Server : public QAbstractHttpServer {
public:
    /// Listens at once; throws Error when the port, the data folder or the catalogue cannot be used.
    explicit Server(const ServerOptions& options);

    QString Address() const { return m_address; }

private:
    bool handleRequest(const QHttpServerRequest& received, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& received, QTcpSocket* socket) override;

    void Serve(const Request& request, QTcpSocket* socket);
    Response Answer(const Request& request);
    void Record(const Request& request);
    std::optional<Fault> TakeFault(const Route& route);

    ServerOptions m_options;
    Content m_content;
    Database m_db;
    PushChannel m_push;
    TestControls m_controls;
    QString m_address;
};
