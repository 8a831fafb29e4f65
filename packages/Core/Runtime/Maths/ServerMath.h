#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir
{
/// Converts between points in space and the (x, z) pairs and headings of the ground plane. A heading is in degrees from
/// -180 to 180: 0 along +z (the y of a pair), 90 along +x.
class ServerMath
{
public:
    /// The heading of a direction.
    static float Axis2Angle(Vector2 vec) { return Elementary::Atan2(vec.x, vec.y) * Maths::Rad2Deg; }
    static float Axis2Angle(Vector3 vec) { return Axis2Angle(vec.xz()); }

    /// The heading from one point to another; 0 when they coincide.
    static float Angle(Vector2 from, Vector2 to) { return Axis2Angle(to - from); }
    static float Angle(Vector3 from, Vector3 to) { return Axis2Angle((to - from).normalized()); }

    static constexpr Vector2 ToXZVector2(Vector3 v3) { return v3.xz(); }
    static constexpr Vector3 ToVector3(Vector2 v2, float y = 0.0f) { return {v2.x, y, v2.y}; }
    static constexpr Vector3 ToXZ(Vector3 v3) { return {v3.x, 0.0f, v3.z}; }

    static constexpr Vector3 ToOffsetX(Vector3 v3, float x) { return {v3.x + x, v3.y, v3.z}; }
    static constexpr Vector3 ToOffsetY(Vector3 v3, float y) { return {v3.x, v3.y + y, v3.z}; }
    static constexpr Vector3 ToOffsetZ(Vector3 v3, float z) { return {v3.x, v3.y, v3.z + z}; }

    /// The step from p to t along the ground, not normalised.
    static constexpr Vector3 DirXZ(Vector3 p, Vector3 t) { return ToXZ(t - p); }
};
} // namespace Palomir
