#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QUrl>

/// The control interface of korvato-backend (docs/backend.md). Every call blocks without running the event loop, so the
/// app under test stands still meanwhile, and throws Error when the server is out of reach or refuses.
class BackendControl {
public:
    using Fields = QList<std::pair<QString, QString>>;
    using Headers = QMap<QByteArray, QByteArray>;
    enum Repeat { UntilCleared, Once };

    struct Reply {
        QJsonObject Json() const { return QJsonDocument::fromJson(body).object(); }

        /// 0 when no complete reply came.
        int status = 0;
        QByteArray head;
        QByteArray body;
    };

    explicit BackendControl(const QString& httpAddress);

    /// A name is a path or its end ("login", "show/list"), or "*" for every path.
    void FailWithStatus(const QString& name, int status, Repeat repeat = UntilCleared) const;
    void FailWithCode(const QString& name, int code, Repeat repeat = UntilCleared) const;
    void FailWithGarbage(const QString& name, Repeat repeat = UntilCleared) const;
    void Delay(const QString& name, int milliseconds, Repeat repeat = UntilCleared) const;
    void DropConnection(const QString& name, Repeat repeat = UntilCleared) const;
    /// Sends the first eighth of each reply at once and the rest after that many milliseconds.
    void Stall(const QString& name, int milliseconds, Repeat repeat = UntilCleared) const;
    /// Fails that share of the requests, each in one of the ways above, drawn at random.
    void FailAtRandom(const QString& name, int percent) const;
    void ClearFailures(const QString& name = "*") const;

    /// Oldest first: {method, path, fields: [{name, value}], userUuid}.
    QJsonArray Requests(const QString& name = "*") const;
    QJsonArray Analytics() const;
    /// The identified push connections: {userUuid, heartbeats}.
    QJsonArray Listeners() const;
    QJsonArray Table(const QString& name) const;

    void RevokeTokens() const;
    void Push(int type) const;
    void OfferUpdate(const QString& version, bool forced) const;
    /// None takes the entry out of the system configuration.
    void Configure(const QString& key, const std::optional<QString>& value) const;

    /// Logs in as the app would, and gives the token.
    QString LogIn(const QString& number = "10000000000") const;

    /// Any control command; gives the reply's data.
    QJsonValue Command(const QString& command, const Fields& fields = {}) const;
    /// Any request, with the fields as its query (GET) or body, and one with a ready body. These two never throw.
    Reply Send(const QByteArray& method, const QString& path, const Fields& fields = {}, Headers headers = {}) const;
    Reply SendBody(const QByteArray& method, const QString& target, const QByteArray& body,
                   const Headers& headers) const;

private:
    void Fail(const QString& name, const QString& mode, int value, Repeat repeat) const;
    QJsonObject Post(const QString& path, const Fields& fields) const;

    QUrl m_address;
};
