/*
 * Drives the frames: a single-shot timer calls Tick, which runs one Step and then sets the timer
 * for the next. Step fixes the frame time and game time before any behaviour runs, and ends by
 * deleting what DeleteAfterFrame collected. Behaviours and doomed objects are held through
 * QPointer, so one deleted elsewhere turns null instead of dangling. Time and Input only read the
 * state of the current loop.
 */
#include "FrameLoop.h"

#include "Behaviour.h"

#include <QQuickItem>
#include <QScopedValueRollback>

using namespace std::chrono_literals;

namespace {
constexpr Duration LongestFrame = Duration(1s) / 3;
constexpr int DefaultFrameRate = 60;

/// Takes an item out of the layout that holds it and has the layout forget it at once. A layout only rebuilds its
/// list of items when it is polished, and until then it still arranges a child deleted meanwhile.
void LeaveLayout(QQuickItem* item)
{
    QQuickItem* const layout = item->parentItem();
    if (!layout || !layout->inherits("QQuickLayout"))
        return;
    item->setParentItem(nullptr);
    layout->ensurePolished();
}
} // namespace

FrameLoop::FrameLoop(const Clock& clock)
    : m_clock(clock)
    , m_origin(clock.Now())
{
    SetTargetFrameRate(DefaultFrameRate);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FrameLoop::Tick);
}

FrameLoop::~FrameLoop()
{
    DeleteDoomed();
}

void FrameLoop::Run()
{
    m_timer.start(0);
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond)
{
    m_interval = Duration(1s) / std::max(framesPerSecond, 1);
}

void FrameLoop::Tick()
{
    Step();
    // Frames that were missed are not made up for, and a late frame still lets Qt draw before the next.
    const Duration now = RealTime();
    // At 60 frames a second the interval is about 16.7 ms. If a frame was due at 100 ms and ends
    // at 150 ms, 116.7 has passed already, so the next is due at 151 ms.
    m_nextFrameAt = std::max(m_nextFrameAt + m_interval, now + 1ms);
    m_timer.start(std::chrono::round<std::chrono::milliseconds>(m_nextFrameAt - now));
}

/// Behaviours that are added meanwhile take their turn too.
void FrameLoop::ForEachBehaviour(const auto& step)
{
    // Walks by index and reads the size anew each time, because a step may add behaviours and make
    // the vector reallocate, which would invalidate iterators.
    for (size_t i = 0; i < m_behaviours.size(); ++i) {
        if (Behaviour* behaviour = m_behaviours[i]; behaviour && !behaviour->IsDestroyed())
            Guard([&] { step(*behaviour); });
    }
}

void FrameLoop::Step()
{
    // A step may run a nested event loop whose timer calls back into here; a frame never starts
    // inside another.
    if (m_stepping)
        return;
    const QScopedValueRollback stepping(m_stepping, true);

    const Duration now = RealTime();
    m_realFrameTime = now - std::exchange(m_lastFrameAt, now);
    // After a stall of 2 s the game time grows by a third of a second, while RealFrameTime still
    // reports 2 s.
    m_frameTime = std::min(m_realFrameTime, LongestFrame);
    m_gameTime += m_frameTime;
    ++m_frameCount;
    Guard([this] { emit betweenFrames(); });

    // Keys pressed from here on land in the emptied set and count for the next frame.
    m_keysDown = std::exchange(m_pressedKeys, {});
    Guard([this] { emit inputStep(); });
    StartBehaviours();
    ForEachBehaviour([](Behaviour& behaviour) {
        if (behaviour.m_started && behaviour.IsActive())
            behaviour.Update();
    });
    m_routines.ResumeDue();
    Guard([this] { emit eventStep(); });
    ForEachBehaviour([](Behaviour& behaviour) {
        if (behaviour.m_started && behaviour.IsActive())
            behaviour.LateUpdate();
    });
    m_routines.ResumeAtFrameEnd();
    m_keysDown.clear();

    Guard([this] { emit betweenFrames(); });
    DeleteDoomed();
    // Nulls are dropped only here, outside the walks, so that no index shifts under
    // ForEachBehaviour.
    std::erase(m_behaviours, nullptr);
}

void FrameLoop::StartBehaviours()
{
    ForEachBehaviour([](Behaviour& behaviour) {
        // The exchange is reached only when the behaviour is active, so one that is inactive keeps
        // its Start for a later frame.
        if (behaviour.IsActive() && !std::exchange(behaviour.m_started, true))
            behaviour.Start();
    });
}

void FrameLoop::NotifyFocus(bool focused)
{
    ForEachBehaviour([focused](Behaviour& behaviour) {
        if (behaviour.IsActive())
            behaviour.OnApplicationFocus(focused);
    });
}

void FrameLoop::NotifyQuit()
{
    ForEachBehaviour([](Behaviour& behaviour) {
        if (behaviour.IsActive())
            behaviour.OnApplicationQuit();
    });
}

void FrameLoop::Add(Behaviour* behaviour)
{
    m_behaviours.emplace_back(behaviour);
}

void FrameLoop::DeleteAfterFrame(QObject* object)
{
    m_doomed.emplace_back(object);
}

void FrameLoop::DeleteDoomed()
{
    while (!m_doomed.empty()) {
        // The list is taken out first, since a destructor may doom further objects; the outer loop
        // then picks those up. An object already deleted along with its parent is null here, and
        // deleting null does nothing.
        for (const QPointer<QObject>& object : std::exchange(m_doomed, {})) {
            if (auto* const item = qobject_cast<QQuickItem*>(object.data()))
                LeaveLayout(item);
            delete object.data();
        }
    }
}

float Time::Delta()
{
    return ToSeconds(FrameLoop::Instance().FrameTime());
}

float Time::Now()
{
    return ToSeconds(FrameLoop::Instance().GameTime());
}

float Time::RealNow()
{
    return ToSeconds(FrameLoop::Instance().RealTime());
}

qint64 Time::FrameCount()
{
    return FrameLoop::Instance().FrameCount();
}

bool Input::GetKeyDown(Qt::Key key)
{
    return FrameLoop::Instance().IsKeyDown(key);
}
