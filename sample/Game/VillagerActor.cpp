/*
 * Supplies the actor's facing, node lookup and ground, and the module that moves him. WalkModule
 * only goes straight ahead, so a path is followed by turning him with FaceTo.
 */
#include "VillagerActor.h"

namespace Sample
{

using namespace Palomir;

void VillagerActor::FaceTo(Vector3 position)
{
    // Taking his own height keeps the turn level, even when the target lies higher or lower.
    position.y = worldRotationTransform()->position().y;
    worldRotationTransform()->LookAt(position);
}

bool VillagerActor::GetBodyActive() const
{
    return modelRootSceneObject()->activeSelf();
}

bool VillagerActor::TryGetActorNode(std::string_view name, Ref<Transform>& node)
{
    node = actorRootTransform()->Find(name);
    return node != nullptr;
}

bool VillagerActor::TryGetBone(std::string_view name, Ref<Transform>& node)
{
    node = GetBone(name);
    return node != nullptr;
}

Ref<Transform> VillagerActor::GetBone(std::string_view name)
{
    return modelRootTransform()->Find(name);
}

DetectGroundRet VillagerActor::SampleGround(Vector3& position)
{
    // The ground is the plane y = 0, so a sample cannot fail.
    position.y = 0.0f;
    return DetectGroundRet::Success;
}

void WalkModule::OnUpdate(float, float deltaTime)
{
    const Ref<VillagerActor> walker = actor();
    if (walker->isMoving())
    {
        walker->SetPosXYZ(walker->GetLocation() + walker->GetForward() * (walker->speed * deltaTime));
    }
}

} // namespace Sample
