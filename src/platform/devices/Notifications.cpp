/*
 * Answers push registration locally and shows local notifications over D-Bus. Send passes a due
 * notification straight to State::Notify and parks a later one in a timer; Notify collects the id
 * from the asynchronous reply, and CancelAll uses those ids to close what was shown. Timers and
 * reply watchers are children of State's owner object, so destroying State ends both.
 */
#include "Notifications.h"

#include "platform/engine/Log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <set>

void LinuxPushFacility::SetPrivacyConsent(bool given)
{
    // Only the change from no consent to consent is logged, so repeating the same answer stays
    // quiet.
    if (given && !m_consent)
        Log::Info("This desktop has no push provider: notifications of the push service do not reach it");
    m_consent = given;
}

void LinuxPushFacility::AddAlias(const QString& alias)
{
    // Without consent the alias is not kept and onAlias is not called.
    if (!m_consent)
        return;
    m_alias = alias;
    // Registered nowhere: the outcome says so rather than report a success.
    if (onAlias)
        onAlias(-1, alias);
}

namespace {

const QString Service = "org.freedesktop.Notifications";
const QString Path = "/org/freedesktop/Notifications";
const QString Interface = "org.freedesktop.Notifications";

} // namespace

struct LinuxLocalNotifications::State {
    /// Parent of the timers of what is still to come, and of the watchers of calls under way.
    QObject owner;
    std::set<uint> shown;
    bool saidMissing = false;

    void Notify(const LocalNotification& notification)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, "Notify");
        QVariantMap hints;
        if (!notification.largeIcon.isEmpty())
            hints["image-path"] = notification.largeIcon;
        if (!notification.channel.isEmpty())
            hints["category"] = notification.channel;
        // The 0 replaces no earlier notification, so each call gets its own id; the -1 leaves the
        // display time to the notification service.
        call << QCoreApplication::applicationName() << uint(0) << notification.smallIcon << notification.title
             << notification.text << QStringList() << hints << -1;
        auto* const watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), &owner);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &owner, [this](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            const QDBusPendingReply<uint> reply = *done;
            if (reply.isError()) {
                // The flag, shared with Send, limits a run of failures to one warning; a
                // successful reply clears it, so a later failure is logged again.
                if (!std::exchange(saidMissing, true))
                    Log::Warning("No notification can be shown: " + reply.error().message());
                return;
            }
            saidMissing = false;
            shown.insert(reply.value());
        });
    }
};

LinuxLocalNotifications::LinuxLocalNotifications()
    : m_state(std::make_unique<State>())
{
}

LinuxLocalNotifications::~LinuxLocalNotifications() = default;

void LinuxLocalNotifications::Send(const LocalNotification& notification)
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        if (!std::exchange(m_state->saidMissing, true))
            Log::Warning("No notification can be shown: there is no session bus");
        return;
    }
    // A fire time 90 s ahead gives 90000 and takes the timer; one 5 s past gives -5000 and, like
    // an invalid one (0), is shown at once.
    const qint64 wait =
        notification.fireTime.isValid() ? QDateTime::currentDateTime().msecsTo(notification.fireTime) : 0;
    if (wait <= 0) {
        m_state->Notify(notification);
        return;
    }
    auto* const timer = new QTimer(&m_state->owner);
    timer->setSingleShot(true);
    // The notification is captured by value because the caller's reference may be gone when the
    // timer fires.
    QObject::connect(timer, &QTimer::timeout, &m_state->owner, [state = m_state.get(), timer, notification] {
        timer->deleteLater();
        state->Notify(notification);
    });
    // A timer counts in an int of milliseconds: about 24 days.
    timer->start(std::chrono::milliseconds(std::min<qint64>(wait, std::numeric_limits<int>::max())));
}

void LinuxLocalNotifications::CancelAll()
{
    // Deleting a pending timer drops its notification; this comes before the bus check, so it
    // happens even without a bus.
    for (QTimer* const timer : m_state->owner.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        delete timer;
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    // The exchange empties the set, so a second CancelAll does not close the same ids again.
    for (const uint id : std::exchange(m_state->shown, {}))
        QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(Service, Path, Interface, "CloseNotification") << id);
}
