/*
 * Finds the nearest ray hit by collecting hits in a reused buffer that grows when a cast fills it.
 */
#include "Core/Runtime/SceneObjects/PhysicsUtils.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"

#include <algorithm>

namespace Palomir
{

namespace
{

constexpr std::size_t k_InitialHitCapacity = 16;

struct HitBuffer
{
    std::vector<RaycastHit> hits = std::vector<RaycastHit>(k_InitialHitCapacity);
};

} // namespace

bool PhysicsUtils::GetRaycastHitPoint(const Ray& ray, float rayLength, Vector3& point, int touchMask,
                                      TriggerInteraction queryTriggerInteraction)
{
    std::vector<RaycastHit>& buffer = s_HitBuffer();
    const int count = Physics::RaycastInto(ray, buffer, rayLength, touchMask, queryTriggerInteraction);
    if (count == 0)
    {
        point = s_ErrorPoint;
        return false;
    }
    // Only the first `count` entries belong to this cast, and they are searched by distance rather
    // than taken as sorted.
    point = std::ranges::min_element(buffer.begin(), buffer.begin() + count, {}, &RaycastHit::distance)->point;
    if (count == CountOf(buffer))
    {
        // `point` was copied out above, because this discards the hits. Sixteen hits in 16 slots
        // give 32 for the next cast.
        buffer.assign(2 * buffer.size(), {});
    }
    return true;
}

std::vector<RaycastHit>& PhysicsUtils::s_HitBuffer()
{
    return Immortal<HitBuffer>().hits;
}

} // namespace Palomir
