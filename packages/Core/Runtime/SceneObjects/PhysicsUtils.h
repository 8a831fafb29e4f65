#pragma once

#include "Engine/Physics/Physics.h"

#include <vector>

namespace Palomir
{

/// Ray casts through one shared hit buffer. Main thread only.
class PhysicsUtils
{
public:
    /// Gives the point of the nearest hit, or false and the origin. A cast that fills the buffer sees only the hits
    /// that fit, and doubles the buffer for later casts.
    static bool GetRaycastHitPoint(const Ray& ray, float rayLength, Vector3& point,
                                   int touchMask = Physics::k_DefaultRaycastLayers,
                                   TriggerInteraction queryTriggerInteraction = TriggerInteraction::UseGlobal);

private:
    static constexpr Vector3 s_ErrorPoint = Vector3::zero;

    static std::vector<RaycastHit>& s_HitBuffer();
};

} // namespace Palomir
