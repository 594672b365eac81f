#pragma once

#include "Analytics.h"
#include "platform/engine/Routine.h"

#include <QMap>

/// Gathers records for a moment and posts them to an address as one JSON array. What the network loses is sent again
/// later; the queue is bounded and ends with the run. Without an address it sends nothing.
class QueuedAnalytics : public Analytics {
public:
    /// Starts by itself for a user who has consented in an earlier run.
    explicit QueuedAnalytics(QString address);

    void Start() override { m_isStarted = true; }
    void SetLoginId(const QString& id) override { m_loginId = id; }
    void Track(const QString& event, const Properties& properties) override;
    void StartTimedEvent(const QString& event) override;
    void EndTimedEvent(const QString& event, const Properties& properties) override;
    void SetProfile(const Properties& properties) override { Enqueue("profile_set", {}, properties); }
    void SetProfileOnce(const Properties& properties) override { Enqueue("profile_set_once", {}, properties); }
    void RegisterGlobalProperties(const Properties& properties) override;

private:
    void Enqueue(const QString& type, const QString& event, const Properties& properties);
    void FlushAfter(float seconds);
    Routine WaitAndFlush(float seconds);
    void Flush();

    const QString m_address;
    bool m_isStarted;
    QString m_loginId;
    Properties m_globals;
    QMap<QString, Duration> m_timers;
    QByteArrayList m_queue;
    RoutineHandle m_flush;
    QObject m_owner; ///< Of the routine and the callbacks.
};
