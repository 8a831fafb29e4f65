/*
 * Moves and destroys coroutine frames, and records in the promise what a coroutine awaits, for the
 * code that resumed it to act on.
 */
#include "Engine/Routines/Routine.h"

namespace Engine
{

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame ends up in `taken` and is destroyed with it; a self-move gets its frame back.
    Routine taken(std::move(other));
    std::swap(m_Frame, taken.m_Frame);
    return *this;
}

Routine::~Routine()
{
    if (m_Frame)
    {
        m_Frame.destroy();
    }
}

void Routine::promise_type::Awaiter::await_resume() const
{
    if (promise.m_Error)
    {
        // Cleared as it is thrown, so that a later await does not raise it again.
        std::rethrow_exception(std::exchange(promise.m_Error, nullptr));
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait)
{
    m_Wait = std::move(wait);
    return {{}, *this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine child)
{
    m_Child = std::move(child);
    return {{}, *this};
}

} // namespace Engine
