#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine
{

class Behaviour;

namespace Detail
{

enum class FramePass : std::uint8_t
{
    FixedUpdate,
    Update,
    LateUpdate,
    GUI,
};

inline constexpr std::size_t k_FramePassCount = 4;

/// The lists of enabled behaviours that the frame loop walks, one per pass and execution order.
///
/// A behaviour joins between passes, never during one, and leaves by emptying its slot; so any hook may enable, disable
/// or destroy any behaviour.
class BehaviourPasses
{
public:
    /// Queues a behaviour that has just been enabled.
    static void Enqueue(Behaviour& behaviour);
    static void Leave(Behaviour& behaviour, FramePass pass);

    /// Calls `Start` on the queued behaviours that have not had it, and lets them join the passes.
    static void AdmitEnabled();

    /// Admits, then calls the pass's hook on everyone in it.
    static void Run(FramePass pass);

private:
    struct List;

    static List& ListOf(FramePass pass, int executionOrder);
    static void Admit(Behaviour& behaviour);
    static void Compact(List& list, FramePass pass);
    template <void (Behaviour::*Hook)()>
    static void Call(FramePass pass);
};

} // namespace Detail

} // namespace Engine
