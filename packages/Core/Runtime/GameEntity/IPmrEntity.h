#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "Engine/Maths/Vector3.h"

#include <cstdint>

namespace Engine
{
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Palomir
{

class IActorAnimatorModule;
class PmrEntityPtr;

/// A thing in the game world, as the framework sees it. The game code implements and pools it; whoever wants to keep
/// hold of one across frames keeps its `entityPtr`.
class IPmrEntity : public virtual IPmrObject
{
public:
    virtual Ref<SceneObject> cachedSceneObject() const = 0;
    virtual Ref<Transform> cachedTransform() const = 0;
    virtual Ref<Transform> cameraFollowTarget() const = 0;
    virtual std::int64_t handleId() const = 0;
    virtual bool hasEntityCollider3D() const = 0;

    /// The centre that hits aim at, in world space and in the entity's own.
    virtual Vector3 hitMassCenter() const = 0;
    virtual Vector3 localHitMassCenter() const = 0;

    virtual Ref<Collider> entityCollider3D() const = 0;
    virtual int effectQualityLevel() const = 0;
    virtual Ref<PmrEntityPtr> entityPtr() const = 0;

    /// Whether a world position lies inside the entity's hit radius.
    virtual bool IsInHitMassRadius(Vector3 position) const = 0;

    virtual void OnCreateFromEntityPool() = 0;
    virtual void OnDespawnToEntityPool() = 0;
    virtual void OnRespawnFromEntityPool() = 0;

    virtual Ref<IActorAnimatorModule> GetAnimatorModule() const = 0;

    /// Moves the entity on the X and Z axes only.
    virtual void SetPosXZ(Vector3 position) = 0;
};

} // namespace Palomir
