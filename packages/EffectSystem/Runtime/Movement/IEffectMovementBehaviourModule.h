#pragma once

#include "Core/Runtime/Clocks/IPmrTime.h"
#include "Core/Runtime/GameEntity/IEffectTargetPtr.h"
#include "EffectSystem/Runtime/Movement/ILineRendererControlBehaviour.h"

namespace Engine
{
class Transform;
}

namespace Palomir::EffectSystem
{

class EffectMovementGenericBehaviour;

/// A pooled movement, hosted by `EffectMovementGenericBehaviour` for one use: the component takes it from its type's
/// pool, drives it with its own clock every frame and late every frame, and gives it back when the effect is detached.
class IEffectMovementBehaviourModule : public virtual Object
{
public:
    virtual void OnUpdate(float time, float deltaTime) = 0;
    virtual void OnLateUpdate(float time, float deltaTime) = 0;
    virtual Ref<Transform> transform() const = 0;
    virtual void setTransform(Ref<Transform> transform) = 0;
    virtual Ref<EffectMovementGenericBehaviour> owner() const = 0;
    virtual void setOwner(const Ref<EffectMovementGenericBehaviour>& owner) = 0;
    virtual Ref<IEffectTargetPtr> entityPtr() const = 0;
    virtual void setEntityPtr(Ref<IEffectTargetPtr> entity) = 0;
    virtual Ref<IPmrTime> localTime() const = 0;
    virtual void setLocalTime(Ref<IPmrTime> time) = 0;
    virtual Vector3 startPosition() const = 0;
    virtual Vector3 endPosition() const = 0;
    virtual Vector3 currentEndPosition() const = 0;
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnDrawGizmosSelected() = 0;
    virtual void EnableModule() = 0;
    virtual void DisableModule() = 0;
    virtual void OnAssetLoaded() = 0;
};

/// The movement modules that drive linked line renderers, through which the effect object starts and ends a link.
class IEffectMovementBehaviourLineRendererModule : public virtual Object
{
public:
    virtual void StartConnect() = 0;
    virtual void StartDisconnect() = 0;
    virtual void Register(const Ref<ILineRendererControlBehaviour>& lineRendererControl) = 0;
    /// Holds the movement for that long after it has arrived.
    virtual void AppendHitEvent(float delay) = 0;
};

} // namespace Palomir::EffectSystem
