/*
 * Carries a behaviour from Wake, reached through the QML parser hooks, a batch or a direct call,
 * to TearDown. Wake registers it with the frame loop before it runs Awake, and TearDown stops its
 * routines last. RefreshActive derives one active state from several flags and the item's
 * visibility, so code that changes one of them calls it afterwards.
 */
#include "Behaviour.h"

#include "FrameLoop.h"

Behaviour::Batch::Batch()
    : m_outer(std::exchange(s_current, this))
{
}

Behaviour::Batch::~Batch()
{
    // Restored before the waking, so behaviours that an Awake creates join the outer batch, or
    // wake at once without one.
    s_current = m_outer;
    for (const QPointer<Behaviour>& behaviour : m_waiting) {
        if (behaviour)
            behaviour->Wake();
    }
}

Behaviour::Behaviour(QObject* parent)
    : QObject(parent)
{
}

void Behaviour::classBegin()
{
    m_batched = Batch::s_current != nullptr;
    if (m_batched)
        Batch::s_current->m_waiting.emplace_back(this);
}

void Behaviour::componentComplete()
{
    if (!m_batched)
        Wake();
}

void Behaviour::Wake()
{
    if (m_awake || m_destroyed)
        return;
    FrameLoop::Instance().Add(this);
    // Views delete their delegates without asking; the parent says so while its children still exist.
    if (parent())
        connect(parent(), &QObject::destroyed, this, &Behaviour::TearDown);
    if (item())
        connect(item(), &QQuickItem::visibleChanged, this, &Behaviour::RefreshActive);
    Guard([this] { Awake(); });
    // Set only after Awake, so a change of visibility during it cannot bring OnEnable forward.
    m_awake = true;
    RefreshActive();
}

void Behaviour::TearDown()
{
    if (std::exchange(m_destroyed, true))
        return;
    RefreshActive();
    if (m_awake)
        Guard([this] { OnDestroy(); });
    StopAllCoroutines();
}

void Behaviour::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    RefreshActive();
    emit enabledChanged();
}

void Behaviour::RefreshActive()
{
    const bool active = m_awake && !m_destroyed && m_enabled && (!item() || item()->isVisible());
    if (std::exchange(m_active, active) != active)
        Guard([&] { active ? OnEnable() : OnDisable(); });
}

RoutineHandle Behaviour::StartCoroutine(Routine routine)
{
    return m_destroyed ? RoutineHandle() : StartRoutine(this, std::move(routine));
}

void Behaviour::StopAllCoroutines()
{
    StopRoutines(this);
}
