#pragma once

#include "Engine/Routines/Wait.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Engine
{

class RunningRoutine;

/// A started routine, for stopping it or waiting for it. Dropping the handle does not stop the routine.
using RoutineHandle = Ref<RunningRoutine>;

/// The result type of a coroutine that runs over several frames. It does nothing until it is started
/// (`Behaviour::StartRoutine`) or awaited by another routine. It can `co_await`:
///
/// - a `Wait`, such as `NextFrame()` or `WaitSeconds(2)`, or a `Ref<WaitObject>`;
/// - a reference to an `IAwaitable`, such as an operation or a `RoutineHandle`; a finished or empty one costs no frame;
/// - another `Routine`, which runs at once and whose error is raised in the awaiting routine.
///
/// Take parameters by value, and never make a capturing lambda a routine: its captures end before the routine does. A
/// member routine of an `Object` holds that object, and is not resumed once it is destroyed.
class [[nodiscard]] Routine
{
public:
    class promise_type;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

/// Only records what the coroutine asks for; `RunningRoutine` acts on it.
class Routine::promise_type
{
public:
    struct Awaiter : std::suspend_always
    {
        promise_type& promise;

        void await_resume() const;
    };

    promise_type() = default;

    template <std::derived_from<Object> Owner, class... Args>
    promise_type(const Owner& owner, const Args&...) : m_Owner(const_cast<Owner*>(&owner))
    {
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_Error = std::current_exception(); }

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(Routine child);
    Awaiter await_transform(const Ref<WaitObject>& shared) { return await_transform(shared->wait()); }

    template <std::derived_from<IAwaitable> T>
    Awaiter await_transform(const Ref<T>& operation)
    {
        return await_transform(Wait{.kind = Wait::Kind::Operation, .operation = operation});
    }

private:
    friend class RunningRoutine;

    Ref<Object> m_Owner;
    Wait m_Wait;
    std::optional<Routine> m_Child;
    /// The error that ended this routine, or a child's error on its way into it.
    std::exception_ptr m_Error;
};

} // namespace Engine
