#include "ClipRecorder.h"

ClipClock::ClipClock(std::function<Duration()> now)
    : m_now(std::move(now))
    , m_origin(m_now())
{
}

Duration ClipClock::Now() const
{
    return m_pausedAt.value_or(m_now()) - m_origin;
}

void ClipClock::Pause()
{
    if (!m_pausedAt)
        m_pausedAt = m_now();
}

void ClipClock::Resume()
{
    if (!m_pausedAt)
        return;
    // The time that stood still is left out, as if the clock had started that much later.
    m_origin += m_now() - *m_pausedAt;
    m_pausedAt.reset();
}
