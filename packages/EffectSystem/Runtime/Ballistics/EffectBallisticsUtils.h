#pragma once

#include "EffectSystem/Runtime/Ballistics/EffectBallisticsConfig.h"
#include "Engine/Maths/Vector2.h"

namespace Palomir::EffectSystem
{

/// Spreading several shots of one volley.
class EffectBallisticsUtils
{
public:
    /// The point at `angle` degrees on a circle of that radius: (cos, sin) × radius.
    static Vector2 Angle2PosV2(float angle, float radius);

    /// The offset of shot `index` of `group_count` (at least 2) on a sine arc: across the group from
    /// -vector.x × n / 2 to +vector.x × n / 2, rising to vector.y in the middle; (x, h, 0) on XY, (x, 0, h) on XZ, and
    /// zero on any other plane. `group_index` takes no part.
    static Vector3 ApplySin(ePathPlane plane, Vector2 vector, int index, int group_index, int group_count);
};

} // namespace Palomir::EffectSystem
