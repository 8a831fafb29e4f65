#pragma once

#include "Engine/Routines/Wait.h"

namespace Palomir
{

/// Shared wait objects: `co_await Yielders::GetWaitForSeconds(2)`. One serves any number of routines at once.
class Yielders
{
public:
    static Ref<WaitObject> EndOfFrame();
    static Ref<WaitObject> FixedUpdate();

    /// Seconds of game time. Durations that differ by at most 0.00001 share one object.
    static Ref<WaitObject> GetWaitForSeconds(float seconds);
    static Ref<WaitObject> GetWaitForSeconds(int seconds);

    /// Forgets the waits for a duration.
    static void ClearWaitForSeconds();

    static inline bool Enabled = true;      ///< While off, every request makes a new object.
    static inline int _internalCounter = 0; ///< Requests so far.
};

} // namespace Palomir
