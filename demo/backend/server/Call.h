#pragma once

#include "Content.h"
#include "Database.h"
#include "Http.h"
#include "PushChannel.h"

#include <functional>
#include <optional>

inline constexpr char VerificationCode[] = "1234";

struct ServerOptions {
    quint16 port = 0;
    QString dataFolder;
    QString catalogue;
    QString examKey;
    QString media;
    /// The guide flag of a user at the first login: "1" shows that user the beginner's guide.
    QString newcomerGuide = "0";
};

/// A failure that a test has ordered for the routes of one name.
struct Fault {
    /// Random: each request fails in one of the other ways, with a chance of `value` percent.
    enum class Kind { Status, Code, Garbage, Delay, Drop, Stall, Random };

    QString name;
    Kind kind = Kind::Status;
    int value = 0;
    bool once = false;
};

/// What tests have ordered and what they may read back. None of it outlives the process.
struct TestControls {
    QList<Fault> faults;
    Rows requests;
    Rows analytics;
    QJsonObject version;
    QJsonObject configuration;
    /// Set by the control "newcomers": the guide flag of users who log in for the first time from then on.
    std::optional<QString> newcomerGuide;
    /// The app's device says that it is on no network: every request but a control one goes unanswered.
    bool offline = false;
};

/// Thrown to end a call with an error envelope. The service refuses with status 200 and an error code; any other status
/// is for a request that a correct client would not send, or a login that is not valid.
struct Refusal {
    QJsonValue message;
    int status = 200;
};

/// One request on its way through a route, with all that a route works with.
struct Call {
    bool Has(const QString& name) const { return !Texts(name).isEmpty(); }
    /// A field that must be there; the request is refused with status 400 when it is missing or malformed.
    QString Text(const QString& name) const;
    int Int(const QString& name) const;
    QString Time(const QString& name) const;
    QString TextOr(const QString& name, const QString& otherwise = {}) const { return Texts(name).value(0, otherwise); }
    int IntOr(const QString& name, int otherwise) const { return Has(name) ? Int(name) : otherwise; }
    QStringList Texts(const QString& name) const;
    void Require(const QStringList& names) const;

    /// The entry of a content list that the field names; the request is refused when there is none.
    QJsonObject Item(const QString& list, const QString& field) const;
    QJsonValue Presented(const QJsonValue& json) const { return Present(json, chinese, origin); }

    /// A success envelope, with these members over its own.
    Response Reply(const QJsonObject& members = {}) const;
    Response Data(const QJsonValue& data) const { return Reply({{"data", data}}); }
    Response List(const Rows& rows) const;
    /// The part of the rows that the fields pageNum (from 1) and pageSize ask for, each passed through `show`.
    Response Page(const Rows& rows, const std::function<QJsonObject(const QJsonObject&)>& show = std::identity()) const;

    const ServerOptions& options;
    const Content& content;
    Database& db;
    PushChannel& push;
    TestControls& controls;
    QString origin;
    const Request& request;
    /// What follows the path of a route that ends in "/".
    QString argument;
    /// The uuid of the user whose token came with the request, if any.
    QString user;
    bool chinese = false;
};

using Handler = std::function<Response(Call&)>;

struct Route {
    enum Method { Get, Post };
    enum Access { Open, Token };

    /// Whether the name is the route's path, the end of it from any "/" on, or "*" for all routes but the controls.
    bool IsNamed(const QString& name) const;

    Method method;
    QString path;
    Access access;
    Handler handle;
};

using Routes = QList<Route>;

const Routes& AllRoutes();
