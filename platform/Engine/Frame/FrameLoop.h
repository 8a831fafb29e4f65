#pragma once

#include "Base/Callbacks/Event.h"

namespace Engine
{

/// The places in a frame where the engine's facilities and add-ons do their work.
enum class FrameStage
{
    Begin,           ///< The clocks have moved and no component has run: input, network, loading.
    FixedStep,       ///< After the `FixedUpdate` pass of each fixed step.
    AfterUpdate,     ///< After the `Update` pass and the routines: animation, tweens.
    AfterLateUpdate, ///< After the `LateUpdate` pass: layout, camera placement.
    Render,          ///< Before the `OnGUI` pass.
    End,             ///< After the routines that waited for the frame's end, before destruction.
};

/// Runs frames. The host, or a test, decides when and says how much real time has passed.
class FrameLoop
{
public:
    /// Runs one frame; docs/architecture.md gives its order. Errors of hooks and listeners are logged, never raised.
    /// Raises `InvalidOperationError` when called from inside a frame.
    static void Step(float realSeconds);

    /// The listeners of a stage, each called in a guard. A facility adds its own when it is first used.
    static Event<>& On(FrameStage stage);

    /// Ends the run: sends the quit notification, then destroys every scene object.
    static void Shutdown();
};

} // namespace Engine
