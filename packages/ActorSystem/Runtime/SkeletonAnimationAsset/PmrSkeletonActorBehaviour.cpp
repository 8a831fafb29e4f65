/*
 * Looks up a root node by name, with the object's own transform as the fallback for an unknown
 * name.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonActorBehaviour.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrSkeletonActorBehaviour, Behaviour)
{
    PMR_FIELD(m_Roots);
}

Ref<Transform> PmrSkeletonActorBehaviour::FindRoot(std::string_view rootName) const
{
    // Empty entries in the list are passed over before their name is read.
    const auto found =
        std::ranges::find_if(m_Roots, [&](const Ref<Transform>& root) { return root && root->name() == rootName; });
    return found != m_Roots.end() ? *found : transform();
}

} // namespace Palomir::ActorSystem
