/*
 * Pure functions that place the shots of a volley, on a circle or along a sine arc, from their
 * arguments alone.
 */
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsUtils.h"

#include "Engine/Maths/Elementary.h"

#include <algorithm>

namespace Palomir::EffectSystem
{
namespace
{
constexpr float k_DegreesToRadians = 0.017453292f;
constexpr float k_Pi = 3.1415927f;
} // namespace

Vector2 EffectBallisticsUtils::Angle2PosV2(float angle, float radius)
{
    const float radians = angle * k_DegreesToRadians;
    return {Elementary::Cos(radians) * radius, Elementary::Sin(radians) * radius};
}

Vector3 EffectBallisticsUtils::ApplySin(ePathPlane plane, Vector2 vector, int index, int /*group_index*/,
                                        int group_count)
{
    // The share of the way across the group. With `vector` (2, 1) and 5 shots, `half` is 5: index
    // 0 lands at x -5, index 1 at x -2.5 with height 0.707, and index 2 at x 0 with height 1.
    const float t = static_cast<float>(index) / static_cast<float>(group_count - 1);
    const float half = vector.x * static_cast<float>(group_count) * 0.5f;
    const float x = 2.0f * half * std::clamp(t, 0.0f, 1.0f) - half;
    const float h = vector.y * Elementary::Sin(t * k_Pi);
    switch (plane)
    {
    case ePathPlane::XY:
        return {x, h, 0.0f};
    case ePathPlane::XZ:
        return {x, 0.0f, h};
    }
    return Vector3::zero;
}

} // namespace Palomir::EffectSystem
