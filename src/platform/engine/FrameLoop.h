#pragma once

#include "Ambient.h"
#include "Routine.h"

#include <QSet>
#include <QTimer>

class Behaviour;

/// Steps everything that lives frame by frame. One frame is: input, starts, updates, due routines, queued events, late
/// updates, end-of-frame routines. It needs no window.
class FrameLoop : public QObject, public Ambient<FrameLoop> {
    Q_OBJECT

public:
    explicit FrameLoop(const Clock& clock);
    ~FrameLoop() override;

    /// Steps frames from the event loop, at the target frame rate. Tests call Step themselves instead.
    void Run();
    void Step();
    void SetTargetFrameRate(int framesPerSecond);

    /// The sum of all frame times. A stalled frame counts a third of a second at most, so that games do not jump.
    Duration GameTime() const { return m_gameTime; }
    Duration FrameTime() const { return m_frameTime; }
    Duration RealTime() const { return m_clock.Now() - m_origin; }
    Duration RealFrameTime() const { return m_realFrameTime; }
    /// The real time at which the running frame began: one instant for everything that the frame reads.
    Duration FrameStart() const { return m_lastFrameAt; }
    qint64 FrameCount() const { return m_frameCount; }

    /// Notes a key press for the next frame.
    void PressKey(Qt::Key key) { m_pressedKeys.insert(key); }
    bool IsKeyDown(Qt::Key key) const { return m_keysDown.contains(key); }
    /// Hides this frame's press from everything that comes later in the frame.
    void ConsumeKey(Qt::Key key) { m_keysDown.remove(key); }

    void NotifyFocus(bool focused);
    void NotifyQuit();

    RoutineScheduler& Routines() { return m_routines; }
    void Add(Behaviour* behaviour);
    void StartBehaviours();

    /// Deletes the object between two frames, when none of its code can be running.
    void DeleteAfterFrame(QObject* object);
    void DeleteDoomed();

signals:
    /// Before and after each frame, while no app code is running: the place to swap scenes.
    void betweenFrames();
    void inputStep();
    void eventStep();

private:
    void Tick();
    void ForEachBehaviour(const auto& step);

    const Clock& m_clock;
    const Duration m_origin;
    Duration m_lastFrameAt{};
    Duration m_gameTime{};
    Duration m_frameTime{};
    Duration m_realFrameTime{};
    qint64 m_frameCount = 0;
    bool m_stepping = false;

    QTimer m_timer;
    Duration m_interval{};
    Duration m_nextFrameAt{};

    QSet<Qt::Key> m_pressedKeys;
    QSet<Qt::Key> m_keysDown;
    std::vector<QPointer<Behaviour>> m_behaviours;
    std::vector<QPointer<QObject>> m_doomed;
    RoutineScheduler m_routines;
};

/// The running frame's times, in seconds.
namespace Time {
float Delta();
float Now();
float RealNow();
qint64 FrameCount();
} // namespace Time

namespace Input {
inline constexpr Qt::Key BackKey = Qt::Key_Escape;

/// Whether the key went down in this frame. Keys that a control took for itself do not count.
bool GetKeyDown(Qt::Key key);
} // namespace Input
