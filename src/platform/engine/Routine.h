#pragma once

#include "Clock.h"

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Work that spans frames, written as a coroutine. Nothing runs until the routine is started (StartRoutine,
/// Behaviour::StartCoroutine) or awaited by another; it then runs at once to its first wait. It dies with its owner,
/// and a member function of a QObject also with that object.
///
/// Take parameters by value and do not write routines as capturing lambdas: both would dangle after the first wait.
/// GCC 12 destroys a lambda or braced temporary inside a co_await expression twice, so name any that owns something.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What a routine can co_await, besides another routine.
    struct Wait {
        enum Kind { GameTime, RealTime, FrameEnd };
        Kind kind = GameTime;
        Duration duration{};
        std::function<bool()> condition;

        bool await_ready() const { return condition && condition(); }
        void await_suspend(Handle waiting) const;
        void await_resume() const {}
    };

    struct promise_type {
        promise_type() = default;
        /// A member function's object, or a first parameter that is a QObject: the routine dies with it.
        template <typename Object, typename... Parameters>
        explicit promise_type(Object& object, Parameters&...)
        {
            // GCC 12 hands the object of a member function over with a reference type, which a parameter of a base
            // class type does not match; so the type is taken as it comes.
            if constexpr (std::is_convertible_v<std::remove_reference_t<Object>*, const QObject*>)
                self = static_cast<const QObject*>(&object);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::optional<QPointer<const QObject>> self;
        Wait wait;
        Handle awaited;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle waiting) const { waiting.promise().awaited = m_handle; }
    void await_resume() const
    {
        if (m_handle.promise().error)
            std::rethrow_exception(m_handle.promise().error);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle)
        : m_handle(handle)
    {
    }

    Handle m_handle;
};

Routine::Wait NextFrame();
Routine::Wait Seconds(float seconds);
/// Like Seconds, but a stalled frame counts in full.
Routine::Wait RealSeconds(float seconds);
Routine::Wait EndOfFrame();
/// Goes on at once if the condition holds, and otherwise tests it once a frame.
Routine::Wait Until(std::function<bool()> condition);

struct RoutineTask;

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task)
        : m_task(std::move(task))
    {
    }

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineTask> m_task;
};

RoutineHandle StartRoutine(const QObject* owner, Routine routine);
void StopRoutines(const QObject* owner);

/// The frame loop's list of started routines.
class RoutineScheduler {
public:
    RoutineHandle Start(const QObject* owner, Routine routine);
    void Stop(const QObject* owner);
    void ResumeDue();
    void ResumeAtFrameEnd();

private:
    void ResumeWhere(bool (*isDue)(const RoutineTask&));
    static void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};
