/*
 * Runs a list of world-space followers through one shared life cycle. OnCreate hands their targets
 * to the module, Retarget binds each follower to a source found by name, LateUpdate moves them,
 * and OnRecycle and OnDestroy end the work. Sources are looked up only in Retarget, so a changed
 * skeleton needs another call to it.
 */
#include "ActorSystem/Runtime/ActorModules/HangingPointModuleBehaviour.h"

#include "ActorSystem/Runtime/ActorModules/HangingPointModule.h"
#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Palomir::ActorSystem
{

PMR_REFLECT(HangingPointModuleBehaviour, Behaviour)
{
    PMR_FIELD(m_TransformWorldPositionSyncData);
}

bool HangingPointModuleBehaviour::TryGetNode(IActor& actor, std::string_view nodeName, Ref<Transform>& node)
{
    // A bone hides an actor node of the same name, because the second lookup runs only when the
    // first fails.
    return actor.TryGetBone(nodeName, node) || actor.TryGetActorNode(nodeName, node);
}

void HangingPointModuleBehaviour::OnCreate(HangingPointModule& module) const
{
    for (const auto& follower : m_TransformWorldPositionSyncData)
    {
        module.AddBoneFollowingNode(follower.target()->name(), follower.target());
    }
}

void HangingPointModuleBehaviour::Retarget(IActor& actor)
{
    for (auto& follower : m_TransformWorldPositionSyncData)
    {
        if (Ref<Transform> source; TryGetNode(actor, follower.sourceName(), source))
        {
            follower.SetSource(source);
        }
        else
        {
            // Otherwise the follower would keep the source that an earlier Retarget gave it.
            follower.ClearSource();
        }
    }
}

void HangingPointModuleBehaviour::OnRecycle()
{
    std::ranges::for_each(m_TransformWorldPositionSyncData, &TransformWorldPositionSyncData::ClearSource);
}

void HangingPointModuleBehaviour::SetPoseFootHeight(float offset)
{
    for (auto& follower : m_TransformWorldPositionSyncData)
    {
        follower.SetPoseFootHeight(offset);
    }
}

void HangingPointModuleBehaviour::LateUpdate()
{
    std::ranges::for_each(m_TransformWorldPositionSyncData, &TransformWorldPositionSyncData::OnLateUpdate);
}

void HangingPointModuleBehaviour::OnDestroy()
{
    std::ranges::for_each(m_TransformWorldPositionSyncData, &TransformWorldPositionSyncData::OnDestroy);
}

} // namespace Palomir::ActorSystem
