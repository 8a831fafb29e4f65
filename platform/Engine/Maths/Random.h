#pragma once

#include "Engine/Maths/Vector3.h"

namespace Engine
{
/// The game's shared random numbers; main thread only. A seed gives the same sequence on every platform. Until one is
/// set, each run differs. Not for secrets.
class Random
{
public:
    static void InitState(int seed);

    /// In [0, 1], both ends included.
    static float value();

    /// Both ends are included.
    static float Range(float min, float max);

    /// `maxExclusive` is never given, unless it equals `min`. It may lie below `min`.
    static int Range(int min, int maxExclusive);

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
};
} // namespace Engine
