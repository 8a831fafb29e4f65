#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir
{
/// Distances and direction tests for a world laid out on the ground plane, which x and z span.
class PmrMath
{
public:
    static constexpr float kCentimeter = 0.01f; ///< Metres per centimetre.
    static constexpr float kSqrCentimeter = 0.0001f;

    /// The sum and the larger of the distances along x and along z.
    static float ManhattanDistance(Vector3 v1, Vector3 v2);
    static float IsoMatricMaxDistance(Vector3 v1, Vector3 v2);

    /// The one distance here that includes height.
    static constexpr float SqrDistance(Vector3 v1, Vector3 v2) { return (v1 - v2).sqrMagnitude(); }

    static float DistanceXZ(Vector3 v1, Vector3 v2) { return (v1 - v2).xz().magnitude(); }
    static constexpr float DistanceXZSqr(Vector3 v1, Vector3 v2) { return (v1 - v2).xz().sqrMagnitude(); }

    /// Whether the points lie within a centimetre of each other.
    static constexpr bool ApproximatelyCM(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kSqrCentimeter; }

    /// From centimetres.
    static constexpr Vector2 ToMeter(int x, int y) { return Vector2(Vector2Int(x, y)) * kCentimeter; }

    /// Whether a and b, seen from p on the ground plane, lie within `angleRance` degrees of each other.
    static bool IsSimilarDirection(Vector3 p, Vector3 a, Vector3 b, float angleRance);

    /// The same for two directions in space. A zero direction is at a right angle to every other.
    static bool IsSimilarDirection(Vector3 dirA, Vector3 dirB, float angleRance);
};
} // namespace Palomir
