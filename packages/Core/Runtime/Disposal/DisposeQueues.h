#pragma once

#include "Base/Objects/Lifetime.h"

namespace Palomir
{

/// Disposes, on the main thread and about once a second, of what could not be disposed of where it was found unused.
/// The game drives it. An error of a `Dispose` ends that drain; the rest stay queued.
class PmrMainThreadDisposeQueue
{
public:
    /// Notes the calling thread as the main one.
    static void Initialize();

    /// May be called from any thread. Counts are not atomic, so another thread must move a `Ref<IDisposable>` in.
    static void AddDisposable(Ref<IDisposable> disposable);

    /// Call every frame. The second is one of game time, so nothing drains at a time scale of 0.
    static void OnTick();
};

/// Disposes of everything in it at its next tick. The game drives it. Errors are as above. Main thread only.
class PmrDelayDisposeQueue
{
public:
    /// Notes the calling thread as the main one.
    static void Initialize();
    static void AddDisposable(Ref<IDisposable> disposable);
    static void OnTick();
};

} // namespace Palomir
