#pragma once

#include "Base/Reflection/Value.h"
#include "Core/Runtime/Clocks/IPmrTime.h"
#include "Core/Runtime/GameEntity/HUDComponentTarget.h"
#include "Core/Runtime/GameEntity/IActorModule.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"

#include <string_view>

namespace Palomir
{

class PmrEntityBehaviour;

enum class ActorBodyType
{
    skeletonActor = 0, ///< A 2D skeletal animation.
    modelActor = 1,    ///< A 3D model with an animator.
};

enum class DetectGroundRet
{
    Success = 0,
    Failed = 1,
    NotReady = 2, ///< It cannot be decided yet; ask again later.
};

/// The nodes of an entity's object that an actor is bound to.
struct ActorNodeTrans
{
    Ref<Transform> ActorRoot;
    Ref<Transform> EntityActorRoot;
    Ref<Transform> ModelRoot;
    Ref<Transform> RotationRoot;
    Ref<Transform> FaceToRoot;
    Ref<Transform> ColliderRoot;
    Ref<Transform> AudioRoot;
    Ref<Transform> Shadow;
};

/// Marks what may serve as an actor's settings.
class IActorSetting : public virtual Object
{
};

/// The settings that an actor starts with: two slots for the game code.
class ActorSetting : public IActorSetting
{
public:
    Value extraData1;
    Value extraData2;
};

/// A character or an object of the game world. It owns its modules, but not its entity's scene object, which belongs
/// to the game's pool. Positions are in world space.
class IActor : public virtual IHUDComponentTarget
{
public:
    virtual ActorBodyType actorBodyType() const = 0;

    /// New with every binding and every respawn.
    virtual int actorID() const = 0;

    virtual Ref<IPmrTime> localTime() const = 0;

    virtual Ref<IActorSetting> actorSetting() const = 0;
    virtual void setActorSetting(Ref<IActorSetting> setting) = 0;

    virtual Ref<SceneObject> entitySceneObject() const = 0;
    virtual Ref<Transform> entityTransform() const = 0;
    virtual Ref<Transform> modelRootTransform() const = 0;
    virtual Ref<Transform> actorRootTransform() const = 0;

    virtual Ref<PmrEntityBehaviour> actorBehaviour() const = 0;
    virtual void setActorBehaviour(Ref<PmrEntityBehaviour> behaviour) = 0;

    virtual Ref<Transform> worldRotationTransform() const = 0;
    virtual Ref<Transform> faceToTransform() const = 0;

    virtual Vector3 modelHeightOffset() const = 0;
    virtual void setModelHeightOffset(Vector3 offset) = 0;

    virtual bool isMoving() const = 0;
    virtual void setIsMoving(bool isMoving) = 0;

    virtual bool isVisible() const = 0;
    virtual float loadModuleUpdateInterval() const = 0;
    virtual int rendererLayer() const = 0;

    /// A random place for a hit's effect: on the side that faces the attacker, or anywhere above the hit centre.
    virtual Vector3 GetHitEffectPosition(Vector3 atkPos, float forwardScale, float radiusScale) const = 0;
    virtual Vector3 GetHitEffectPosition(float radiusScale) const = 0;

    virtual void FaceTo(Vector3 position) = 0;
    virtual void SetLocation(Vector3 position, bool stopMove) = 0;
    virtual Vector3 GetLocation() const = 0;

    /// Raises the actor root by the offset; it does not set the height.
    virtual void SetActorRootY(float offsetY) = 0;

    /// Each bit is one reason to be off the ground; the actor is on it when all of them say so.
    virtual void SetOnGround(bool flag, int bit) = 0;
    virtual DetectGroundRet DetectGround() = 0;

    /// Moves the position onto the ground.
    virtual DetectGroundRet SampleGround(Vector3& position) = 0;

    virtual void StopMovement() = 0;
    virtual void StopMovementModule() = 0;

    virtual void OnDespawn() = 0;
    virtual void OnRespawn() = 0;
    virtual void OnScriptDestroy() = 0;

    /// For an unknown name the `Try` forms answer false and leave the node empty.
    virtual bool TryGetActorNode(std::string_view nodeName, Ref<Transform>& node) = 0;
    virtual bool TryGetBone(std::string_view nodeName, Ref<Transform>& node) = 0;
    virtual Ref<Transform> GetBone(std::string_view nodeName) = 0;
    virtual bool TryGetBoneFollowingNode(std::string_view nodeName, Ref<Transform>& node) = 0;

    /// Looks on the entity's scene object.
    template <class T>
    bool TryGetComponent(Ref<T>& component) const
    {
        component = entitySceneObject()->GetComponent<T>();
        return component != nullptr;
    }

    virtual Ref<IActorAnimatorModule> actorAnimatorModule() const = 0;

    /// The module of exactly that class, or none.
    template <class T>
    Ref<T> GetActorModule() const
    {
        return FindActorModule(TypeOf<T>()).template As<T>();
    }
    virtual Ref<IPmrModule> FindActorModule(const Type& type) const = 0;

    virtual void SetBodyActive(bool flag) = 0;
    virtual bool GetBodyActive() const = 0;
};

/// Distances from an actor's entity as seen from above: heights do not count.
class ActorInterfaceExtends
{
public:
    static float Distance2D(const IActor& self, const IActor& other);
    static float Distance2D(const IActor& actor, Vector3 position);
    static float Distance2D(const IActor& actor, float x, float z);

    static float Distance2DSqr(const IActor& self, const IActor& other);
    static float Distance2DSqr(const IActor& actor, Vector3 position);
};

} // namespace Palomir
