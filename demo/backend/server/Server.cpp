/*
 * Takes HTTP requests on the loopback address and answers them from the route table, or with a
 * fault that a test has ordered. handleRequest sets WebSocket upgrades apart and gives the rest to
 * Serve, which records the request, asks TakeFault for a fault and sends what Answer builds:
 * whole, late, in pieces or replaced. Answer works out the user and the language, runs the route's
 * handler and turns what it throws into a reply. Handlers get m_controls by way of the Call, and
 * the same object holds the offline switch, the faults and the recorded requests used here.
 */
#include "Server.h"

#include "Tokens.h"
#include "platform/engine/Log.h"

#include <QHttpServerRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

namespace {

constexpr qsizetype RequestsKept = 10'000;

QString PrepareDataFolder(const QString& path)
{
    // mkpath makes the data folder along with uploads and succeeds when both exist. This runs in
    // the constructor's initialiser list, before the database opens its file.
    if (!QDir().mkpath(path + "/uploads"))
        throw Error("Cannot create the folder " + path);
    return path + "/backend.sqlite";
}

bool HasPathOf(const Route& route, const Request& request)
{
    // A route path that ends in a slash takes in everything below it, and Answer passes on the
    // remainder as the argument. Other paths must match exactly.
    return route.path.endsWith('/') ? request.path.startsWith(route.path) : request.path == route.path;
}

const Route* FindRoute(const Request& request)
{
    // The first match wins, so the order of the table decides between routes that overlap.
    const auto found = std::ranges::find_if(AllRoutes(), [&](const Route& route) {
        return HasPathOf(route, request) && request.method == (route.method == Route::Get ? "GET" : "POST");
    });
    return found == AllRoutes().end() ? nullptr : &*found;
}

Response Failure(int status, int code, const QJsonValue& message)
{
    return Response::Json(QJsonObject{{"code", code}, {"msg", message}}, status);
}

void Send(QTcpSocket* socket, const Response& response)
{
    // In one write: a head sent apart from its body waits on the client's delayed acknowledgement, some 40 ms.
    socket->write(response.Head() + response.body);
}

} // namespace

Server::Server(const ServerOptions& options)
    : m_options(options)
    , m_content(options.catalogue, options.media)
    , m_db(PrepareDataFolder(options.dataFolder))
    , m_push(m_db)
{
    // Port 0 lets the system choose a free one, so the address is built from the port returned,
    // not from the one asked for.
    const quint16 port = listen(QHostAddress::LocalHost, options.port);
    if (port == 0)
        throw Error(QString("Cannot listen on port %1").arg(options.port));
    m_address = QString("http://127.0.0.1:%1").arg(port);

    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        // Drains the queue, as several connections may be waiting by the time the signal is
        // handled.
        while (hasPendingWebSocketConnections())
            m_push.Accept(nextPendingWebSocketConnection());
    });
}

bool Server::handleRequest(const QHttpServerRequest& received, QTcpSocket* socket)
{
    const Request request = Request::From(received);
    // An upgrade bypasses Serve: it is not recorded, and neither faults nor the offline switch
    // touch it.
    if (request.headers.value("upgrade").toLower() == "websocket")
        return request.path == "/push";
    Guard([&] { Serve(request, socket); });
    return true;
}

void Server::missingHandler(const QHttpServerRequest&, QTcpSocket* socket)
{
    // handleRequest returns false only for an upgrade to a path other than /push, hence this
    // message.
    Send(socket, Failure(404, 404, "The push channel is at /push"));
}

void Server::Serve(const Request& request, QTcpSocket* socket)
{
    // Comes before Record, so a request dropped while offline leaves no entry. Control paths are
    // still served.
    if (m_controls.offline && !request.path.startsWith("/control/"))
        return socket->disconnectFromHost();
    Record(request);
    const Route* route = FindRoute(request);
    const std::optional<Fault> fault = route ? TakeFault(*route) : std::nullopt;
    if (!fault)
        return Send(socket, Answer(request));

    switch (fault->kind) {
    // Here the value is both the HTTP status and the code in the body; in the next case the HTTP
    // status stays 200 and only the body tells of the failure.
    case Fault::Kind::Status: return Send(socket, Failure(fault->value, fault->value, "Simulated failure"));
    case Fault::Kind::Code: return Send(socket, Failure(200, fault->value, "Simulated failure"));
    case Fault::Kind::Garbage: return Send(socket, {200, "application/json", "{\"code\":<garbage\xff"});
    // The capture calls Answer at once, so the handler's effects are immediate and only the
    // sending waits. With the socket as context, the timer's function is not run once the socket
    // is gone.
    case Fault::Kind::Delay:
        return QTimer::singleShot(fault->value, Qt::PreciseTimer, socket,
                                  [socket, response = Answer(request)] { Send(socket, response); });
    case Fault::Kind::Stall: {
        // An eighth of the reply at once and the rest later, as from a network that stops for a while.
        const Response response = Answer(request);
        // A body of 100 bytes goes out as 12 and then 88; one under 8 bytes sends only the head at
        // first.
        const qsizetype first = response.body.size() / 8;
        socket->write(response.Head());
        socket->write(response.body.left(first));
        return QTimer::singleShot(fault->value, Qt::PreciseTimer, socket,
                                  [socket, rest = response.body.mid(first)] { socket->write(rest); });
    }
    case Fault::Kind::Random: return Send(socket, Answer(request)); // Drawn into one of the others already.
    case Fault::Kind::Drop:
        // In mid-reply: HTTP clients silently repeat a request whose connection closes before the first byte.
        socket->write(Response{200, "application/json", "{\"code\":0}"}.Head() + '{');
        // Closes only after the bytes already written have gone out, so the client does see the
        // reply begin.
        return socket->disconnectFromHost();
    }
}

Response Server::Answer(const Request& request)
{
    Call call{m_options, m_content, m_db, m_push, m_controls, m_address, request};
    try {
        // A path that exists under the other method gives 405, a path that no route has gives 404.
        const Route* route = FindRoute(request);
        if (!route) {
            const bool isKnown =
                std::ranges::any_of(AllRoutes(), [&](auto& other) { return HasPathOf(other, request); });
            throw isKnown ? Refusal{"Wrong method", 405} : Refusal{"No such path", 404};
        }
        call.argument = request.path.mid(route->path.size());
        call.user = Tokens::Owner(m_db, request.headers.value("token"));

        // An account whose mobile is NULL counts as cancelled, though its row and tokens may still
        // be there.
        const QJsonObject user =
            m_db.Row("SELECT language, mobile IS NULL AS cancelled FROM users WHERE uuid = ?", {call.user});
        // The user's stored language goes before the header. "zh" and "zh-CN" both count as
        // Chinese; a header that merely lists zh later does not.
        const QString language = user["language"].toString();
        call.chinese = (language.isEmpty() ? request.headers.value("accept-language") : language).startsWith("zh");

        // Only routes with Token access are held to the login; the others run with whatever user
        // was found, even none.
        if (route->access == Route::Token && call.user.isEmpty())
            throw Refusal{Say("Please log in.", "请先登录。"), 401};
        if (route->access == Route::Token && user["cancelled"].toInt())
            throw Refusal{Say("This account has been cancelled.", "该账号已注销。"), 403};
        return route->handle(call);
    } catch (const Refusal& refusal) {
        // A refusal sent with HTTP status 200 carries code 500 in its body, so that it still reads
        // as a failure; a 404 carries 404.
        return Failure(refusal.status, refusal.status == 200 ? 500 : refusal.status, call.Presented(refusal.message));
    } catch (const std::exception& error) {
        // The details go to the log, while the client gets only a general message.
        Log::Error(request.path + ": " + error.what());
        return Failure(500, 500, "Internal error");
    }
}

void Server::Record(const Request& request)
{
    if (request.path.startsWith("/control/"))
        return;
    QJsonArray fields;
    // An uploaded file is recorded by its name, not its contents.
    for (const Field& field : request.fields)
        fields << QJsonObject{{"name", field.name}, {"value", field.fileName.isEmpty() ? field.value : field.fileName}};
    const Route* route = FindRoute(request);
    // Whose token it was, never the token.
    m_controls.requests << QJsonObject{{"method", request.method},
                                       {"path", request.path},
                                       {"route", route ? route->path : request.path},
                                       {"fields", fields},
                                       {"userUuid", Tokens::Owner(m_db, request.headers.value("token"))}};
    // Each call adds one entry, so dropping the oldest one is enough to hold the limit.
    if (m_controls.requests.size() > RequestsKept)
        m_controls.requests.removeFirst();
}

std::optional<Fault> Server::TakeFault(const Route& route)
{
    QList<Fault>& faults = m_controls.faults;
    const auto found = std::ranges::find_if(faults, [&](const Fault& fault) { return route.IsNamed(fault.name); });
    if (found == faults.end())
        return std::nullopt;
    // A copy, because the erase below destroys the element.
    const Fault fault = *found;
    // Returns before the erase, so a random fault stays in the list and is drawn anew for each
    // matching request, even when it is marked once.
    if (fault.kind == Fault::Kind::Random)
        return RandomFault(fault);
    if (fault.once)
        faults.erase(found);
    return fault;
}

std::optional<Fault> Server::RandomFault(const Fault& chance)
{
    // The value is a chance in percent: with 30, the draws 0 to 29 fail and 30 to 99 pass; 0 never
    // fails and 100 always does.
    if (std::uniform_int_distribution(0, 99)(m_random) >= chance.value)
        return std::nullopt;
    using enum Fault::Kind;
    // Long enough that the app's waits and loading pop-ups show, short enough that its time-outs do not.
    static constexpr std::array<std::pair<Fault::Kind, int>, 6> ways{
        {{Status, 500}, {Code, 500}, {Garbage, 0}, {Delay, 3000}, {Drop, 0}, {Stall, 3000}}};
    // Each way is equally likely. Random is not among them, so Serve gets a fault it can act out.
    const auto [kind, value] = ways[std::uniform_int_distribution<size_t>(0, ways.size() - 1)(m_random)];
    return Fault{chance.name, kind, value, false};
}
