/*
 * Answers questions about the network from the interfaces' state, opens addresses on the desktop,
 * and keeps the screen awake over the session bus. Inhibiting is asynchronous: the bus answers
 * with a number that must be handed back to end it. InhibitSleep therefore records the latest
 * wish, has at most one request under way, and calls itself again when the reply comes.
 */
#include "SystemServices.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>

namespace {

QDBusPendingCall CallScreenSaver(const QString& method, const QVariantList& arguments)
{
    const QString name = "org.freedesktop.ScreenSaver";
    QDBusMessage message = QDBusMessage::createMethodCall(name, "/org/freedesktop/ScreenSaver", name, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

NetworkReachability LinuxSystemServices::Reachability() const
{
    auto best = NetworkReachability::NotReachable;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        const auto flags = link.flags();
        if (!(flags & QNetworkInterface::IsRunning) || flags & QNetworkInterface::IsLoopBack
            || link.addressEntries().isEmpty())
            continue;
        const bool local = link.type() == QNetworkInterface::Ethernet || link.type() == QNetworkInterface::Wifi;
        // Relies on the order of the enum's values: a local link beats any other, whichever is
        // listed first.
        best = std::max(best,
                        local ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::ViaCarrierDataNetwork);
    }
    return best;
}

void LinuxSystemServices::InhibitSleep(bool inhibit)
{
    m_wanted = inhibit;
    // If true is followed by false before the reply, the second call only changes m_wanted; the
    // reply then stores the number and the repeated call gives it back.
    if (m_asking || inhibit == m_inhibition.has_value())
        return;
    if (!inhibit) {
        CallScreenSaver("UnInhibit", {*std::exchange(m_inhibition, std::nullopt)});
        return;
    }

    m_asking = true;
    auto* const call = new QDBusPendingCallWatcher(
        CallScreenSaver("Inhibit", {QGuiApplication::applicationDisplayName(), "Training"}), &m_replies);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, &m_replies, [this, call] {
        call->deleteLater();
        m_asking = false;
        const QDBusPendingReply<uint> reply = *call;
        // A refusal is not retried here; the next call with true asks again.
        if (reply.isError())
            return Log::Info("The screen cannot be kept awake: " + reply.error().message());
        m_inhibition = reply.value();
        InhibitSleep(m_wanted);
    });
}

bool LinuxSystemServices::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
