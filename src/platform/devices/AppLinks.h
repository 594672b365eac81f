#pragma once

#include "platform/engine/Ambient.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;

/// The links that the desktop hands the app: the one it was started with, and each later one, which a second
/// `korvato LINK` passes to the running app over a local socket of the user's session.
class AppLinks : public QObject, public Ambient<AppLinks> {
    Q_OBJECT

public:
    /// The link scheme that the desktop entry registers.
    static inline const QString Scheme = QStringLiteral("korvato");

    explicit AppLinks(QString launchLink = {});
    ~AppLinks() override;

    /// The link the app was started with; empty when none.
    const QString& LaunchLink() const { return m_launchLink; }

    /// Starts taking the links of later starts. False when another app of this user already does.
    bool Listen(const QString& name = DefaultName());
    /// Hands a link to a running app; false when none runs or it did not take the link.
    static bool HandToRunning(const QString& link, const QString& name = DefaultName(), int timeoutMs = 1000);
    /// The socket's name, one per user.
    static QString DefaultName();

    /// Announces a later link, as one from another start does.
    void Deliver(const QString& link);

signals:
    void linkActivated(const QString& link);

private:
    void Receive();

    QString m_launchLink;
    QPointer<QLocalServer> m_server;
};
