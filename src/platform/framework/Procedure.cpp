#include "Procedure.h"

#include "platform/engine/FrameLoop.h"

namespace {

/// The first procedure uses the other components, so it waits until all of them have started.
Routine AfterTheOtherStarts(std::function<void()> enter)
{
    co_await EndOfFrame();
    enter();
}

} // namespace

void ProcedureComponent::Start()
{
    if (m_entrance)
        StartCoroutine(AfterTheOtherStarts([this] { Enter(m_entrance); }));
}

void ProcedureComponent::Update()
{
    if (m_current)
        m_current->OnUpdate(Time::Delta(), ToSeconds(FrameLoop::Instance().RealFrameTime()));
}

void ProcedureComponent::Shutdown()
{
    if (ProcedureBase* const last = std::exchange(m_current, nullptr))
        last->OnLeave(true);
}

void ProcedureComponent::Enter(ProcedureBase* next)
{
    next->setParent(this);
    if (ProcedureBase* const last = std::exchange(m_current, next))
        last->OnLeave(false);
    next->OnEnter();
}
