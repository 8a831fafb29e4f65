/*
 * Measures distances on the ground plane and compares directions through the cosine of the angle
 * between them.
 */
#include "Core/Runtime/Maths/PmrMath.h"

#include "Core/Runtime/Maths/ServerMath.h"
#include "Engine/Maths/Elementary.h"

#include <algorithm>

namespace Palomir
{
float PmrMath::ManhattanDistance(Vector3 v1, Vector3 v2)
{
    return std::abs(v1.x - v2.x) + std::abs(v1.z - v2.z);
}

float PmrMath::IsoMatricMaxDistance(Vector3 v1, Vector3 v2)
{
    return std::max(std::abs(v1.x - v2.x), std::abs(v1.z - v2.z));
}

bool PmrMath::IsSimilarDirection(Vector3 p, Vector3 a, Vector3 b, float angleRance)
{
    return IsSimilarDirection(ServerMath::DirXZ(p, a), ServerMath::DirXZ(p, b), angleRance);
}

bool PmrMath::IsSimilarDirection(Vector3 dirA, Vector3 dirB, float angleRance)
{
    // The cosine falls as the angle grows, hence `>=`: for 60 degrees the dot product must reach
    // about 0.5. The epsilon admits directions exactly at the limit.
    return Vector3::Dot(dirA.normalized(), dirB.normalized()) >=
           Elementary::Cos(angleRance * Maths::Deg2Rad) - Maths::Epsilon;
}
} // namespace Palomir
