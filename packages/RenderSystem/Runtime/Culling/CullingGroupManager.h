#pragma once

#include "Engine/Rendering/CullingGroup.h"

#include <vector>

namespace Palomir
{

/// Keeps engine culling groups that are not in use, so that users take and give them back rather than make and
/// dispose them. The free stack is unbounded; only `Cleanup` disposes groups, and only free ones.
class CullingGroupManager : public virtual Object
{
public:
    static const Ref<CullingGroupManager>& instance();

    /// A free group, enabled again, or a new one.
    Ref<CullingGroup> Alloc();
    /// Disables the group and forgets its callback, camera, spheres and bands, so that its next user hears nothing of
    /// them.
    /// A group already on the stack stays there once.
    void Free(const Ref<CullingGroup>& group);
    void Cleanup();

    int freeCount() const { return static_cast<int>(m_FreeList.size()); }

private:
    std::vector<Ref<CullingGroup>> m_FreeList;
};

} // namespace Palomir
