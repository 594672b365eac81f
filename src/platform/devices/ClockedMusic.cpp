/*
 * Keeps a position in a piece of music by the frame loop's clock. While m_startedAt is set, the
 * position is m_from plus the time from then to FrameStart; otherwise it is m_from alone, in both
 * cases held between 0 and the length.
 */
#include "SoundPlayer.h"

#include "platform/engine/FrameLoop.h"

#include <algorithm>

ClockedMusic::ClockedMusic(std::shared_ptr<const SoundSamples> samples)
    : m_samples(std::move(samples))
    , m_length(m_samples ? m_samples->Seconds() : 0)
{
}

void ClockedMusic::Play()
{
    if (IsPlaying())
        return;
    const float at = Position();
    m_from = at >= m_length ? 0 : at;
    m_startedAt = FrameLoop::Instance().FrameStart();
}

void ClockedMusic::Pause()
{
    // Position still needs m_startedAt, so it is read before the reset.
    m_from = Position();
    m_startedAt.reset();
}

void ClockedMusic::Stop()
{
    m_from = 0;
    m_startedAt.reset();
}

void ClockedMusic::Seek(float seconds)
{
    m_from = std::clamp(seconds, 0.0f, m_length);
    // Time counts afresh from here; otherwise the time already played would be added to the new
    // position.
    if (m_startedAt)
        m_startedAt = FrameLoop::Instance().FrameStart();
}

void ClockedMusic::Shift(float seconds) const
{
    m_from += seconds;
}

float ClockedMusic::Position() const
{
    if (!m_startedAt)
        return std::clamp(m_from, 0.0f, m_length);
    return std::clamp(m_from + ToSeconds(FrameLoop::Instance().FrameStart() - *m_startedAt), 0.0f, m_length);
}

bool ClockedMusic::IsPlaying() const
{
    return m_startedAt && Position() < m_length;
}

bool ClockedMusic::HasEnded() const
{
    return m_length > 0 && Position() >= m_length;
}

void ClockedMusic::HeardSamples(int channel, std::span<float> out) const
{
    std::ranges::fill(out, 0.0f);
    if (!m_samples || channel < 0 || channel >= m_samples->channels)
        return;
    // The newest samples fill the back of out. At 0.01 s and a rate of 48000, end is 480, so of
    // 1024 places the first 544 stay silent.
    const qint64 end = std::min(m_samples->Frames(), qint64(double(Position()) * m_samples->rate));
    const qint64 count = std::min<qint64>(qint64(out.size()), end);
    for (qint64 i = 0; i < count; ++i)
        out[size_t(qint64(out.size()) - count + i)] =
            m_samples->data[size_t((end - count + i) * m_samples->channels + channel)];
}
