/*
 * Runs coroutines from the frame loop. Each started routine becomes a task with a stack of
 * coroutine handles, and Resume drives the innermost one until it waits, awaits another routine
 * (which is pushed) or finishes (and is popped, so that its awaiter goes on). ResumeDue and
 * ResumeAtFrameEnd pick the tasks whose wait is over. Ended tasks stay listed until
 * ResumeAtFrameEnd takes them out, so indexes into the list hold while routines start and stop one
 * another.
 */
#include "Routine.h"

#include "FrameLoop.h"

struct RoutineTask {
    QPointer<const QObject> owner;
    std::optional<Routine> routine;     ///< Owns the outermost coroutine; each one owns the one it awaits.
    std::vector<Routine::Handle> stack; ///< Outermost first.
    Routine::Wait wait;
    Duration dueAt{};
    qint64 waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;

    bool IsRunning() const { return owner && !stopped; }

    /// A routine may stop itself; its coroutine is then freed once it has reached its next wait.
    void Stop()
    {
        stopped = true;
        // A coroutine must not be destroyed while it runs; Resume calls Stop again once control is
        // back.
        if (executing)
            return;
        stack.clear();
        wait = {};
        routine.reset();
    }

    /// Gives up the coroutines whose object is gone, so that the one which awaited them goes on.
    bool DropOrphans()
    {
        // An unset self means that the coroutine is tied to no object; only one that was set and
        // has turned null marks an orphan.
        const auto orphan = std::ranges::find_if(stack, [](Routine::Handle handle) {
            const auto& self = handle.promise().self;
            return self && self->isNull();
        });
        const bool found = orphan != stack.end();
        // What the orphan awaited goes too: if A awaits B, B awaits C and B's object is gone, only
        // A stays.
        stack.erase(orphan, stack.end());
        return found;
    }
};

namespace {

Duration NowFor(const Routine::Wait& wait)
{
    const FrameLoop& loop = FrameLoop::Instance();
    return wait.kind == Routine::Wait::RealTime ? loop.RealTime() : loop.GameTime();
}

} // namespace

void Routine::Wait::await_suspend(Handle waiting) const
{
    waiting.promise().wait = *this;
}

Routine::Wait NextFrame()
{
    return {};
}

Routine::Wait Seconds(float seconds)
{
    return {.duration = FromSeconds(seconds)};
}

Routine::Wait RealSeconds(float seconds)
{
    return {.kind = Routine::Wait::RealTime, .duration = FromSeconds(seconds)};
}

Routine::Wait EndOfFrame()
{
    return {.kind = Routine::Wait::FrameEnd};
}

Routine::Wait Until(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const
{
    const auto task = m_task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop()
{
    if (const auto task = m_task.lock())
        task->Stop();
}

RoutineHandle StartRoutine(const QObject* owner, Routine routine)
{
    return FrameLoop::Instance().Routines().Start(owner, std::move(routine));
}

void StopRoutines(const QObject* owner)
{
    if (FrameLoop::Exists())
        FrameLoop::Instance().Routines().Stop(owner);
}

RoutineHandle RoutineScheduler::Start(const QObject* owner, Routine routine)
{
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    // The handle is copied first, because the move below leaves the parameter empty.
    task->stack = {routine.m_handle};
    task->routine = std::move(routine);
    // Listed before it first runs, so that StopRoutines called from its opening stretch finds it.
    m_tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(const QObject* owner)
{
    // Stopping frees coroutines, whose destructors may start routines and grow the list; an index
    // survives that, an iterator would not.
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i]->owner == owner)
            m_tasks[i]->Stop();
    }
}

void RoutineScheduler::ResumeDue()
{
    // A wait reached in frame 10 is first tested in frame 11, even with a duration of zero. The
    // condition comes last, so it is not called before the time is up.
    ResumeWhere([](const RoutineTask& task) {
        return task.wait.kind != Routine::Wait::FrameEnd && task.waitingSinceFrame < Time::FrameCount()
            && NowFor(task.wait) >= task.dueAt && (!task.wait.condition || task.wait.condition());
    });
}

void RoutineScheduler::ResumeAtFrameEnd()
{
    ResumeWhere([](const RoutineTask& task) { return task.wait.kind == Routine::Wait::FrameEnd; });

    // Freeing a coroutine runs destructors, which may start others: free them once the list is in order.
    const auto ended = std::ranges::stable_partition(m_tasks, &RoutineTask::IsRunning);
    const std::vector freed(ended.begin(), ended.end());
    m_tasks.erase(ended.begin(), ended.end());
}

void RoutineScheduler::ResumeWhere(bool (*isDue)(const RoutineTask&))
{
    // The count is fixed beforehand: routines started during the pass have already run to their
    // first wait.
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        if (!task.IsRunning())
            continue;
        std::optional<bool> due;
        // After an orphan is dropped its awaiter goes on at once, whatever the old wait was. If a
        // condition throws, due stays empty and the task ends.
        Guard([&] { due = task.DropOrphans() || isDue(task); });
        if (!due)
            task.Stop();
        else if (*due)
            Resume(task);
    }
}

void RoutineScheduler::Resume(RoutineTask& task)
{
    // Orphans are dropped before every step, since the code just run may have deleted objects.
    while (task.DropOrphans(), task.IsRunning() && !task.stack.empty()) {
        const Routine::Handle current = task.stack.back();
        Routine::promise_type& promise = current.promise();
        task.executing = true;
        current.resume();
        task.executing = false;

        if (current.done()) {
            task.stack.pop_back();
            // The outermost coroutine has no awaiter to receive its exception, so it is logged
            // here; an inner one's is rethrown by Routine::await_resume.
            if (task.stack.empty() && promise.error)
                Guard([&] { std::rethrow_exception(promise.error); });
        } else if (promise.awaited) {
            // Cleared as it is taken, or the awaiter's next suspension would look like another
            // await of the same routine.
            task.stack.push_back(std::exchange(promise.awaited, {}));
        } else if (task.IsRunning()) {
            task.wait = std::move(promise.wait);
            task.dueAt = NowFor(task.wait) + task.wait.duration;
            task.waitingSinceFrame = Time::FrameCount();
            return;
        }
    }
    task.Stop();
}
