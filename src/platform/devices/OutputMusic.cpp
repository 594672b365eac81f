#include "OutputMusic.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

#include <QAudioSink>
#include <QIODevice>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <deque>
#include <mutex>

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

constexpr float Snap = 0.5f;         ///< A difference that is caught up at once: the output lost its way.
constexpr float SteerShare = 0.05f;  ///< Of a smaller one, this share a frame ...
constexpr float MostSteer = 0.002f;  ///< ... and at most this many seconds.
constexpr float FreshReport = 0.25f; ///< An older report of the sink is not trusted.
constexpr float Buffered = 0.25f;    ///< Seconds that the sink holds ahead of what is heard.
constexpr auto StartAtMost = std::chrono::seconds(2);
constexpr auto Window = std::chrono::milliseconds(200); ///< Over which the sink's pace is judged.

/// Serves the samples from a frame on, as floats or 16-bit integers, and nothing after the end.
class SampleReader final : public QIODevice {
public:
    SampleReader(std::shared_ptr<const SoundSamples> samples, bool integers)
        : m_samples(std::move(samples))
        , m_integers(integers)
    {
    }

    void From(qint64 frame) { m_frame = std::clamp<qint64>(frame, 0, m_samples->Frames()); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return FrameBytes() * (m_samples->Frames() - m_frame); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int channels = m_samples->channels;
        const qint64 frames = std::min(maxSize / FrameBytes(), m_samples->Frames() - m_frame);
        const float* from = m_samples->data.data() + m_frame * channels;
        if (m_integers) {
            auto* const out = reinterpret_cast<qint16*>(data);
            for (qint64 i = 0; i < frames * channels; ++i)
                out[i] = qint16(std::clamp(from[i], -1.0f, 1.0f) * 32767);
        } else {
            std::copy_n(from, frames * channels, reinterpret_cast<float*>(data));
        }
        m_frame += frames;
        return frames * FrameBytes();
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 FrameBytes() const { return qint64(m_samples->channels) * (m_integers ? 2 : 4); }

    const std::shared_ptr<const SoundSamples> m_samples;
    const bool m_integers;
    qint64 m_frame = 0;
};

} // namespace

/// The sink and its reader, on their own thread. Everything is asked of it through its event loop.
class OutputMusic::Output {
public:
    Output(std::shared_ptr<const SoundSamples> samples, const QAudioDevice& device)
        : m_samples(std::move(samples))
    {
        m_thread.setObjectName("Music");
        m_thread.start();
        m_context.moveToThread(&m_thread);
        Run([this, device] {
            QAudioFormat format;
            format.setSampleRate(m_samples->rate);
            format.setChannelCount(m_samples->channels);
            format.setSampleFormat(QAudioFormat::Float);
            if (!device.isFormatSupported(format))
                format.setSampleFormat(QAudioFormat::Int16);
            m_reader = std::make_unique<SampleReader>(m_samples, format.sampleFormat() == QAudioFormat::Int16);
            m_reader->open(QIODevice::ReadOnly);
            m_sink = std::make_unique<QAudioSink>(device, format);
            // A small buffer keeps what is heard close to what is read; the sink's thread keeps it filled.
            m_sink->setBufferSize(format.bytesForDuration(qint64(Buffered * 1e6)));
            m_poll = std::make_unique<QTimer>();
            m_poll->setInterval(10);
            QObject::connect(m_poll.get(), &QTimer::timeout, [this] { Report(); });
            m_poll->start();
        });
    }

    ~Output()
    {
        // The sink and its timer belong to the thread: they go there, before it ends.
        Run(Qt::BlockingQueuedConnection, [this] {
            m_poll.reset();
            if (m_sink)
                m_sink->stop();
            m_sink.reset();
            m_reader.reset();
        });
        m_thread.quit();
        m_thread.wait();
    }

    void Start(float position, int start)
    {
        Run([this, position, start] {
            m_sink->stop();
            m_from = position;
            m_reader->From(qint64(double(position) * m_samples->rate));
            m_history.clear();
            m_heardOnce = false;
            m_startedAt = std::chrono::steady_clock::now();
            m_sink->start(m_reader.get());
            m_startNumber = start;
            if (m_sink->error() != QAudio::NoError)
                Log::Warning(QString("The music plays silently: the sound output fails (%1)").arg(m_sink->error()));
        });
    }

    void Halt()
    {
        Run([this] { m_sink->stop(); });
    }

    void Volume(float volume)
    {
        Run([this, volume] { m_sink->setVolume(volume); });
    }

    Heard Last() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_heard;
    }

private:
    void Run(std::function<void()> work) { Run(Qt::QueuedConnection, std::move(work)); }
    void Run(Qt::ConnectionType type, std::function<void()> work)
    {
        QMetaObject::invokeMethod(&m_context, std::move(work), type);
    }

    /// What is being heard now: the sink counts the time of what it has played since it started.
    void Report()
    {
        if (!m_sink)
            return;
        const auto now = std::chrono::steady_clock::now();
        const qint64 played = m_sink->processedUSecs();
        const bool active = m_sink->state() == QAudio::ActiveState && m_sink->error() == QAudio::NoError;
        // The output is heard once its time runs at the pace of the clock; before, it fills its buffers, and when
        // it stops keeping pace it is stuck, and what it says is not what is heard.
        m_history.push_back({now, played});
        while (m_history.size() > 2 && now - m_history[1].first >= Window)
            m_history.pop_front();
        const double span = std::chrono::duration<double>(now - m_history.front().first).count();
        const double pace = span > 0 ? double(played - m_history.front().second) / 1e6 / span : 0;
        const bool steady = active && span >= 0.9 * ToSeconds(Window) && pace > 0.8 && pace < 1.25;
        m_heardOnce = m_heardOnce || steady;
        const bool starting = active && !m_heardOnce && now - m_startedAt < StartAtMost;
        const std::scoped_lock lock(m_mutex);
        m_heard = {now, m_from + float(double(played) / 1e6), m_startNumber, steady, starting};
    }

    const std::shared_ptr<const SoundSamples> m_samples;
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<SampleReader> m_reader;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QTimer> m_poll;
    float m_from = 0;
    int m_startNumber = 0;
    std::deque<std::pair<SteadyTime, qint64>> m_history; ///< The sink's played time over the last window.
    bool m_heardOnce = false;
    SteadyTime m_startedAt;
    mutable std::mutex m_mutex;
    Heard m_heard;
};

OutputMusic::OutputMusic(std::shared_ptr<const SoundSamples> samples, const QAudioDevice& device)
    : ClockedMusic(samples)
    , m_output(std::make_unique<Output>(std::move(samples), device))
{
}

OutputMusic::~OutputMusic() = default;

void OutputMusic::StartOutput()
{
    m_startedFrom = ClockedMusic::Position();
    m_output->Start(m_startedFrom, ++m_start);
}

void OutputMusic::Play()
{
    if (IsPlaying())
        return;
    ClockedMusic::Play();
    StartOutput();
}

void OutputMusic::Pause()
{
    ClockedMusic::Pause();
    m_output->Halt();
    ++m_start;
}

void OutputMusic::Stop()
{
    ClockedMusic::Stop();
    m_output->Halt();
    ++m_start;
}

void OutputMusic::Seek(float seconds)
{
    const bool playing = IsPlaying();
    ClockedMusic::Seek(seconds);
    if (playing)
        StartOutput();
}

void OutputMusic::SetVolume(float volume)
{
    m_output->Volume(volume);
}

float OutputMusic::Position() const
{
    Steer();
    return ClockedMusic::Position();
}

void OutputMusic::Steer() const
{
    const FrameLoop& loop = FrameLoop::Instance();
    if (std::exchange(m_steeredInFrame, loop.FrameCount()) == loop.FrameCount() || !IsPlaying())
        return;
    const Heard heard = m_output->Last();
    if (heard.start != m_start)
        return;
    // Until the output has started, the position waits where it started.
    if (heard.starting)
        return Shift(m_startedFrom - ClockedMusic::Position());
    if (!heard.playing)
        return;
    // The start of this frame on the steady clock that the sink's reports carry.
    const SteadyTime frameStart = std::chrono::steady_clock::now() - (loop.RealTime() - loop.FrameStart());
    const float age = std::chrono::duration<float>(frameStart - heard.at).count();
    if (age > FreshReport)
        return;
    const float difference = heard.position + age - ClockedMusic::Position();
    m_lastDifference = difference;
    Shift(std::abs(difference) > Snap ? difference : std::clamp(difference * SteerShare, -MostSteer, MostSteer));
}
