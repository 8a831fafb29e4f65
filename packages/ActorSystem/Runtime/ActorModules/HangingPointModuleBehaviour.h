#pragma once

#include "Core/Runtime/Common/TransformWorldPositionSyncData.h"
#include "Core/Runtime/GameEntity/IActor.h"
#include "Engine/Scenes/Behaviour.h"

#include <string_view>
#include <vector>

namespace Palomir::ActorSystem
{

class HangingPointModule;

/// On an entity object: the authored nodes that follow the actor's bones in world space. It moves them late in every
/// frame, and the actor's `HangingPointModule` tells it what to follow. The nodes' names must be unique.
class HangingPointModuleBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Finds a bone of that name, or else an actor node.
    static bool TryGetNode(IActor& actor, std::string_view nodeName, Ref<Transform>& node);

    /// Registers each follower's target with the module, under the target's name.
    void OnCreate(HangingPointModule& module) const;

    /// Snaps each follower to its source on the actor; one whose source is missing rests.
    void Retarget(IActor& actor);

    /// Makes every follower rest.
    void OnRecycle();

    void SetPoseFootHeight(float offset);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<TransformWorldPositionSyncData> m_TransformWorldPositionSyncData;
};

} // namespace Palomir::ActorSystem
