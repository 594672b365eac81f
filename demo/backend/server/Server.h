#pragma once

#include "Call.h"

#include <QAbstractHttpServer>

#include <random>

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
    std::optional<Fault> RandomFault(const Fault& chance);

    ServerOptions m_options;
    Content m_content;
    Database m_db;
    PushChannel m_push;
    TestControls m_controls;
    /// Seeded alike in every run, so that a run of random faults can be repeated as far as timing allows.
    std::mt19937 m_random{1};
    QString m_address;
};
