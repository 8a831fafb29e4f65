/*
 * Recycles culling groups through a stack: `Free` resets a group and pushes it, `Alloc` pops the
 * one freed last, and `Cleanup` disposes of those still waiting.
 */
#include "RenderSystem/Runtime/Culling/CullingGroupManager.h"

#include "Base/Objects/Lifetime.h"

#include <algorithm>

namespace Palomir
{

const Ref<CullingGroupManager>& CullingGroupManager::instance()
{
    struct Instance
    {
        Ref<CullingGroupManager> manager = New<CullingGroupManager>();
    };
    return Immortal<Instance, CullingGroupManager>().manager;
}

Ref<CullingGroup> CullingGroupManager::Alloc()
{
    if (m_FreeList.empty())
    {
        return New<CullingGroup>();
    }
    Ref<CullingGroup> group = std::move(m_FreeList.back());
    m_FreeList.pop_back();
    // `Free` leaves groups disabled, so a reused one has to be switched on here.
    group->enabled = true;
    return group;
}

void CullingGroupManager::Free(const Ref<CullingGroup>& group)
{
    // A group on the stack twice would go to two users.
    if (std::ranges::find(m_FreeList, group) != m_FreeList.end())
    {
        return;
    }
    // Switched off and cut from its callback before the spheres go, so that emptying the group
    // cannot report changes to its old user.
    group->enabled = false;
    group->onStateChanged = nullptr;
    group->targetCamera = nullptr;
    group->SetBoundingSpheres(nullptr);
    group->SetBoundingDistances({});
    group->SetDistanceReferencePoint(Vector3());
    m_FreeList.push_back(group);
}

void CullingGroupManager::Cleanup()
{
    for (const Ref<CullingGroup>& group : m_FreeList)
    {
        group->Dispose();
    }
    m_FreeList.clear();
}

} // namespace Palomir
