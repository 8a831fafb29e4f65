/*
 * Gives entity tests a minimal pooled entity with fixed geometry and no scene object, collider or
 * animator behind it. Its pointer follows the pool cycle: create makes one, despawn cleans it,
 * respawn makes another, so despawn needs a create or respawn before it.
 */
#pragma once

#include "Core/Runtime/GameEntity/PmrEntityPtr.h"
#include "Engine/Scenes/Transform.h"

namespace Palomir
{

/// A ball of radius 1, two units above the origin.
class BallEntity : public PmrObject, public IPmrEntity
{
public:
    Ref<SceneObject> cachedSceneObject() const override { return nullptr; }
    Ref<Transform> cachedTransform() const override { return nullptr; }
    Ref<Transform> cameraFollowTarget() const override { return followTarget; }
    std::int64_t handleId() const override { return 1; }
    bool hasEntityCollider3D() const override { return false; }
    Vector3 hitMassCenter() const override { return Vector3::up * 2.0f; }
    Vector3 localHitMassCenter() const override { return Vector3::up; }
    Ref<Collider> entityCollider3D() const override { return nullptr; }
    int effectQualityLevel() const override { return 0; }
    Ref<PmrEntityPtr> entityPtr() const override { return m_Pointer; }
    // The limit is strict: a point 0.5 from the centre is inside, one exactly 1 away is not.
    bool IsInHitMassRadius(Vector3 point) const override { return Vector3::Distance(point, hitMassCenter()) < 1.0f; }
    // A new pointer for each life keeps holders of the old, cleaned one from reaching the reused
    // entity.
    void OnCreateFromEntityPool() override { m_Pointer = New<PmrEntityPtr>(Ref<IPmrEntity>(this)); }
    void OnDespawnToEntityPool() override { m_Pointer->Clean(); }
    void OnRespawnFromEntityPool() override { OnCreateFromEntityPool(); }
    Ref<IActorAnimatorModule> GetAnimatorModule() const override { return nullptr; }
    void SetPosXZ(Vector3) override {}

    Ref<Transform> followTarget;

private:
    Ref<PmrEntityPtr> m_Pointer;
};

} // namespace Palomir
