/*
 * Turns each record into JSON text as it is tracked, queues the text and posts the queue as one
 * array after a short wait. Global properties and measured durations are merged in before that, so
 * a later change to them leaves queued records alone. A batch that is lost returns to the front of
 * the queue and a longer wait begins. Quitting flushes without a wait.
 */
#include "QueuedAnalytics.h"

#include "backend/http/HttpClient.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"

namespace {

constexpr float GatherSeconds = 1;
constexpr float RetrySeconds = 15;
constexpr qsizetype MostQueued = 1000;

QByteArray ToJson(const Analytics::Properties& properties)
{
    const auto write = []<typename T>(const T& value) {
        if constexpr (std::same_as<T, QString>) {
            // A null text becomes JSON null and an empty one stays a string. Until a login id is
            // set, records carry "login_id":null.
            if (value.isNull())
                return QByteArray("null");
        }
        return Json::ToText(value);
    };
    QByteArrayList members;
    for (const auto& [key, value] : properties)
        members << Json::ToText(key) + ':' + std::visit(write, value);
    return '{' + members.join(',') + '}';
}

/// The properties, followed by those of the others whose keys they lack.
Analytics::Properties Merged(Analytics::Properties properties, const Analytics::Properties& others)
{
    // Own values win: a=1 merged with a=2 and b=3 gives a=1, b=3.
    for (const auto& other : others) {
        if (std::ranges::none_of(properties, [&](const auto& own) { return own.first == other.first; }))
            properties << other;
    }
    return properties;
}

} // namespace

QueuedAnalytics::QueuedAnalytics(QString address)
    : m_address(std::move(address))
    , m_isStarted(Preferences::Instance().HasKey("PrivacyStr"))
{
    QObject::connect(&Engine::Instance(), &Engine::quitting, &m_owner, [this] { Flush(); });
}

void QueuedAnalytics::Track(const QString& event, const Properties& properties)
{
    Enqueue("track", event, Merged(properties, m_globals));
}

void QueuedAnalytics::StartTimedEvent(const QString& event)
{
    m_timers[event] = FrameLoop::Instance().RealTime();
}

void QueuedAnalytics::EndTimedEvent(const QString& event, const Properties& properties)
{
    if (!m_timers.contains(event))
        return Track(event, properties);
    // Taking the timer out means that a second end without a new start is tracked without a
    // duration.
    const float seconds = ToSeconds(FrameLoop::Instance().RealTime() - m_timers.take(event));
    Track(event, Merged(properties, {{"event_duration", seconds}}));
}

void QueuedAnalytics::RegisterGlobalProperties(const Properties& properties)
{
    // The new values go first, so they replace registered ones with the same key.
    m_globals = Merged(properties, m_globals);
}

void QueuedAnalytics::Enqueue(const QString& type, const QString& event, const Properties& properties)
{
    // Records made before the start are dropped, not kept for later.
    if (!m_isStarted || m_address.isEmpty())
        return;
    const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QByteArray head = ToJson({{"type", type}, {"event", event}, {"time", time}, {"login_id", m_loginId}});
    // Cuts the closing brace off the head to append one more member: {"type":"track"} becomes
    // {"type":"track","properties":{}}.
    m_queue << head.chopped(1) + ",\"properties\":" + ToJson(properties) + '}';
    FlushAfter(GatherSeconds);
}

void QueuedAnalytics::FlushAfter(float seconds)
{
    // Drops the oldest records: of 1003 the first 3 go. With 400 the difference is -600, which the
    // maximum turns into 0.
    m_queue.remove(0, std::max<qsizetype>(0, m_queue.size() - MostQueued));
    // A wait under way is neither shortened nor restarted, so records that arrive during a retry
    // wait leave with the lost batch.
    if (!m_flush.IsRunning())
        m_flush = StartRoutine(&m_owner, WaitAndFlush(seconds));
}

Routine QueuedAnalytics::WaitAndFlush(float seconds)
{
    co_await RealSeconds(seconds);
    Flush();
}

void QueuedAnalytics::Flush()
{
    if (m_queue.isEmpty())
        return;
    // Emptied before the post, so records tracked meanwhile form the next batch and none is in two
    // posts at once.
    const QByteArrayList batch = std::exchange(m_queue, {});
    const auto keepIfLost = [this, batch](const HttpResponse& response) {
        // What the service has refused would be refused again.
        if (response.IsFinished() && response.status < 500)
            return;
        m_queue = batch + m_queue;
        FlushAfter(RetrySeconds);
    };
    HttpClient::Post(m_address, {"application/json", '[' + batch.join(',') + ']'}, OwnedBy(&m_owner, keepIfLost));
}
