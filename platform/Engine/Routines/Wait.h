#pragma once

#include "Base/Callbacks/Delegate.h"

namespace Engine
{

/// Anything a routine can wait for with `co_await reference`. It is asked at once, and then every frame.
class IAwaitable : public virtual Object
{
public:
    virtual bool isDone() const = 0;
};

/// What a routine waits for. It holds no progress, so one can serve any number of routines.
struct Wait
{
    enum class Kind
    {
        NextFrame,
        FrameEnd,
        FixedStep,
        Seconds,
        RealSeconds,
        Condition,
        Operation,
    };

    /// Where in the frame routines are resumed.
    enum class Point
    {
        FixedStep,
        Update,
        FrameEnd,
    };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    Func<bool()> condition;
    Ref<IAwaitable> operation;
};

/// A wait with identity, for code that keeps and shares one: `co_await m_Pause`.
class WaitObject final : public virtual Object
{
public:
    explicit WaitObject(Wait wait) : m_Wait(std::move(wait)) {}

    const Wait& wait() const { return m_Wait; }

private:
    Wait m_Wait;
};

/// Resumes after the `Update` pass of the next frame.
inline Wait NextFrame()
{
    return {};
}

inline Wait WaitForFrameEnd()
{
    return {.kind = Wait::Kind::FrameEnd};
}

inline Wait WaitForFixedStep()
{
    return {.kind = Wait::Kind::FixedStep};
}

/// Game time, which the time scale stretches. Always at least one frame.
inline Wait WaitSeconds(float seconds)
{
    return {.kind = Wait::Kind::Seconds, .seconds = seconds};
}

inline Wait WaitRealSeconds(float seconds)
{
    return {.kind = Wait::Kind::RealSeconds, .seconds = seconds};
}

/// Costs no frame when the condition holds already.
inline Wait WaitUntil(Func<bool()> condition)
{
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

} // namespace Engine
