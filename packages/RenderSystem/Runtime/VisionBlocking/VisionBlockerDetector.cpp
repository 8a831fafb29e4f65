/*
 * Watches the line of sight to the player and fades out the scenery standing in it. Start and
 * destroy events keep a count of live blockers, and while that count is above zero each frame adds
 * to a timer that lets a ray test run once per interval. A test gathers the blockers hit, compares
 * them with the remembered list, unblocks those that dropped out, then remembers and blocks the
 * newcomers. The comparison must come before the blocking, because it strips from the gathered
 * list what is already blocked.
 */
#include "RenderSystem/Runtime/VisionBlocking/VisionBlockerDetector.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Frame/Time.h"
#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <limits>

namespace Palomir
{

PMR_REFLECT(VisionBlockerDetector, Behaviour)
{
    PMR_FIELD(m_interval);
    PMR_FIELD(m_target);
    PMR_FIELD(m_RaycastLayerMask);
    PMR_FIELD(m_RaycastDistance);
    PMR_FIELD(m_VisionBlockLayerMask);
    PMR_FIELD(m_VisionBlockerTag);
    PMR_FIELD(m_PlayerTag);
}

void VisionBlockerDetector::OnAwakeVisionBlocker(const Ref<IVisionBlocker>& blocker)
{
    // The count and the list change together, so the count equals the list's length.
    ++m_ActiveVisionBlocker;
    m_CountedBlockers.push_back(blocker);
}

// Only a blocker whose start was counted is counted off: one without records never starts, and counting its
// destruction would stop the tests while live blockers remain.
void VisionBlockerDetector::OnDestoryVisionBlocker(const Ref<IVisionBlocker>& blocker)
{
    const auto counted = std::ranges::find(m_CountedBlockers, blocker);
    if (counted != m_CountedBlockers.end())
    {
        m_CountedBlockers.erase(counted);
        --m_ActiveVisionBlocker;
    }
    // Runs for uncounted blockers too, since a ray can hit one whose start was never heard. Going
    // from the end keeps the remaining indexes valid after an erase.
    for (std::ptrdiff_t index = std::ssize(m_WasHittedBlockers) - 1; index >= 0; --index)
    {
        if (m_WasHittedBlockers[static_cast<std::size_t>(index)] == blocker)
        {
            m_WasHittedBlockers.erase(m_WasHittedBlockers.begin() + index);
        }
    }
}

// Hits may come in any order, so the player's distance is found first and the others are measured
// against it. With the player at 12, a wall at 5 counts and one at 15 does not. Without a player
// hit the limit stays at the largest float and distance rules nothing out.
bool VisionBlockerDetector::CheckIfBlockPlayer(int hitCount, std::vector<Ref<IVisionBlocker>>& found)
{
    if (hitCount == 0)
    {
        return false;
    }
    float limit = std::numeric_limits<float>::max();
    for (int index = 0; index < hitCount; ++index)
    {
        const RaycastHit& hit = m_RaycastHitArray[static_cast<std::size_t>(index)];
        if (hit.collider && hit.collider->sceneObject()->CompareTag(m_PlayerTag))
        {
            if (hitCount == 1)
            {
                return false;
            }
            // Read before the swap, because `hit` refers to the array entry that the swap
            // overwrites.
            limit = hit.distance;
            std::swap(m_RaycastHitArray[static_cast<std::size_t>(index)],
                      m_RaycastHitArray[static_cast<std::size_t>(hitCount - 1)]);
            // The player's hit now lies past the shortened count, so the loop below never sees it.
            --hitCount;
            break;
        }
    }
    for (int index = 0; index < hitCount; ++index)
    {
        const RaycastHit& hit = m_RaycastHitArray[static_cast<std::size_t>(index)];
        if (!hit.collider || hit.distance > limit)
        {
            continue;
        }
        const Ref<SceneObject> object = hit.collider->sceneObject();
        // An empty blocker tag lets any tag through, but the layer must be in the mask either way.
        if ((!m_VisionBlockerTag.empty() && !object->CompareTag(m_VisionBlockerTag)) ||
            !Layers::IsInMask(object->layer(), m_VisionBlockLayerMask))
        {
            continue;
        }
        const Ref<IVisionBlocker> blocker = hit.collider->GetComponentInParent<IVisionBlocker>(true);
        // One blocker may own several of the colliders hit; it is listed once, so that it is
        // blocked once.
        if (blocker && !Contains(found, blocker))
        {
            found.push_back(blocker);
        }
    }
    return !found.empty();
}

// With A and B remembered and B and C found, A is forgotten and unblocked, B is taken out of
// `found`, and C is left for blocking.
bool VisionBlockerDetector::ProcessUnBlock(std::vector<Ref<IVisionBlocker>>& found)
{
    // By index from the end, each step checked: an unblocked blocker may end others, which leave the list at once.
    for (std::ptrdiff_t index = std::ssize(m_WasHittedBlockers) - 1; index >= 0; --index)
    {
        if (index >= std::ssize(m_WasHittedBlockers))
        {
            continue;
        }
        const Ref<IVisionBlocker> blocker = m_WasHittedBlockers[static_cast<std::size_t>(index)];
        const auto stillFound = std::ranges::find(found, blocker);
        if (stillFound == found.end())
        {
            // Forgotten before it is told, so the list is already right if the call destroys
            // blockers and the destroy handler edits it.
            m_WasHittedBlockers.erase(m_WasHittedBlockers.begin() + index);
            if (blocker)
            {
                blocker->UnBlock();
            }
        }
        else
        {
            found.erase(stillFound);
        }
    }
    return !found.empty();
}

void VisionBlockerDetector::ProcessBlock(std::vector<Ref<IVisionBlocker>>& found)
{
    // A blocker that an earlier one's block has ended is neither kept nor told.
    for (const Ref<IVisionBlocker>& blocker : found)
    {
        if (!blocker)
        {
            continue;
        }
        // Remembered before it is told, so a destruction during the call finds the entry and
        // removes it.
        m_WasHittedBlockers.push_back(blocker);
        blocker->Block(0);
    }
}

void VisionBlockerDetector::Awake()
{
    m_thisTransform = transform();
    VisionBlocker::sOnAwakeVisionBlocker() += Bind(this, &VisionBlockerDetector::OnAwakeVisionBlocker);
    VisionBlocker::sOnDestroyVisionBlocker() += Bind(this, &VisionBlockerDetector::OnDestoryVisionBlocker);
}

void VisionBlockerDetector::Update()
{
    if (m_ActiveVisionBlocker == 0)
    {
        return;
    }
    m_Timepassed += Time::deltaTime();
    if (m_Timepassed < m_interval)
    {
        return;
    }
    // Starts again from zero and drops the overshoot: with an interval of 0.5 and frames of 0.2 s,
    // tests come every 0.6 s.
    m_Timepassed = 0.0f;
    const Vector3 forward = m_target->forward().normalized();
    // Starts behind the target and runs twice the distance, so at 100 it covers 100 units on
    // either side of the target.
    m_ray = Ray(m_target->position() - forward * m_RaycastDistance, forward);
    const int hitCount = Physics::RaycastInto(m_ray, m_RaycastHitArray, 2.0f * m_RaycastDistance, m_RaycastLayerMask);
    m_TempVistionBlockerList.clear();
    const bool blocksPlayer = CheckIfBlockPlayer(hitCount, m_TempVistionBlockerList);
    // Runs even when nothing was found: an empty list is what unblocks everything still
    // remembered.
    const bool hasNewBlockers = ProcessUnBlock(m_TempVistionBlockerList);
    if (blocksPlayer && hasNewBlockers)
    {
        ProcessBlock(m_TempVistionBlockerList);
    }
}

void VisionBlockerDetector::OnDestroy()
{
    // The events are static and outlive this detector, so its handlers must come off here.
    VisionBlocker::sOnAwakeVisionBlocker() -= Bind(this, &VisionBlockerDetector::OnAwakeVisionBlocker);
    VisionBlocker::sOnDestroyVisionBlocker() -= Bind(this, &VisionBlockerDetector::OnDestoryVisionBlocker);
}

void VisionBlockerDetector::OnDrawGizmos()
{
    // Shows the ray of the last test, which stays put between tests.
    Gizmos::DrawRay(m_ray.origin, m_ray.direction * (2.0f * m_RaycastDistance));
}

} // namespace Palomir
