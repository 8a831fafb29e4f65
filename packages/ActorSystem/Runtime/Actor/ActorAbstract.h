#pragma once

#include "Core/Runtime/Bits/BitFlag.h"
#include "Core/Runtime/GameEntity/IActor.h"
#include "Core/Runtime/GameEntity/IPmrEntity.h"
#include "Core/Runtime/Modules/PmrModuleContainer.h"

#include <concepts>
#include <utility>

namespace Palomir::ActorSystem
{

/// The base of the game's actors. The game supplies the clock, the look-ups of nodes and bones, facing, movement and
/// the ground; it binds the actor to a pooled entity object with `CacheTransformNodes`, and makes the per-frame calls.
///
/// The actor owns its modules, but neither the entity object nor its nodes: before binding, whatever needs one raises
/// `NullReferenceError`. A module's error ends the pass and reaches the caller. Main thread only.
class ActorAbstract : public virtual IActor
{
public:
    /// Binds the actor to an entity object under a new id, and resets the actor root and the model root. `input` counts
    /// only when it is a `PmrEntityBehaviour`.
    void CacheTransformNodes(const Ref<Component>& input, const Ref<SceneObject>& entityObject,
                             const ActorNodeTrans& nodeTransforms);

    /// @name Per-frame calls
    /// @{
    void OnUpdate(float localTime, float localDeltaTime) { m_ModuleContainer->OnUpdate(localTime, localDeltaTime); }
    void OnLateUpdate(float localTime, float localDeltaTime);

    /// While on the ground, detects it if that was asked for or the actor is moving. A request stays until the answer
    /// is other than `NotReady`.
    void OnGroundLateUpdate();
    /// @}

    /// @name Life cycle
    /// @{
    /// Tells the modules, then straightens the nodes. The model root keeps its scale until the next binding.
    void OnDespawn() override;
    void OnRespawn() override;
    void OnScriptDestroy() override;

    /// The entity's component is gone. The modules are not told.
    virtual void OnBehaviourDestroy() {}
    void OnTimeScaleChange();
    /// @}

    /// @name Modules
    /// @{
    /// The module gets `OnCreate` before it is registered. A second one of a class raises `DuplicateKeyError`.
    template <std::derived_from<IActorModule> T>
    Ref<T> CreateActorModule()
    {
        Ref<T> module = New<T>();
        AdoptModule(module);
        return module;
    }

    template <std::derived_from<IActorModule> T>
    Ref<T> GetOrNewModule()
    {
        const Ref<T> present = GetActorModule<T>();
        return present ? present : CreateActorModule<T>();
    }

    Ref<IPmrModule> FindActorModule(const Type& type) const final;
    Ref<IActorAnimatorModule> actorAnimatorModule() const final { return m_ActorAnimatorModule; }
    /// @}

    /// @name Identity and state
    /// @{
    ActorBodyType actorBodyType() const final { return m_ActorBodyType; }
    int actorID() const final { return m_ActorID; }
    virtual void setLocalTime(Ref<IPmrTime> time) = 0;

    Ref<IActorSetting> actorSetting() const final { return m_ActorSetting; }
    void setActorSetting(Ref<IActorSetting> setting) final { m_ActorSetting = std::move(setting); }

    Ref<PmrEntityBehaviour> actorBehaviour() const final { return m_ActorBehaviour; }
    void setActorBehaviour(Ref<PmrEntityBehaviour> behaviour) final { m_ActorBehaviour = std::move(behaviour); }

    /// The script of `actorBehaviour`, if that is an entity. It is remembered until the next despawn or binding.
    Ref<IPmrEntity> entity();

    bool isVisible() const override { return m_IsVisible; }
    int rendererLayer() const final { return m_RendererLayer; }

    Vector3 BillBoardPosition() const override { return m_BillBoardPosition; }
    virtual void setBillBoardPosition(Vector3 position) { m_BillBoardPosition = position; }

    /// A game that needs other values for these four overrides them.
    float loadModuleUpdateInterval() const override { return 0.0f; }
    float distance2CameraSQ() const override { return 0.0f; }
    float distance2PlayerSQ() const override { return 0.0f; }
    int effectQualityLevel() const override { return 0; }
    /// @}

    /// @name Nodes
    /// @{
    Ref<SceneObject> entitySceneObject() const final { return m_EntitySceneObject; }
    Ref<SceneObject> modelRootSceneObject() const;
    Ref<SceneObject> colliderRootSceneObject() const;
    Ref<Transform> entityTransform() const final { return m_EntityTransform; }
    Ref<Transform> actorRootTransform() const final { return m_Nodes.ActorRoot; }
    Ref<Transform> modelRootTransform() const final { return m_Nodes.ModelRoot; }
    Ref<Transform> entityActorRootTransform() const { return m_Nodes.EntityActorRoot; }
    Ref<Transform> worldRotationTransform() const final { return m_Nodes.RotationRoot; }
    Ref<Transform> faceToTransform() const final { return m_Nodes.FaceToRoot; }
    Ref<Transform> audioToTransform() const { return m_Nodes.AudioRoot; }
    Ref<Transform> shadow() const { return m_Nodes.Shadow; }

    /// These two do nothing when the node is missing.
    void SetActorRootActive(bool active);
    void SetModelRootActive(bool active);

    void SetActorRootScale(Vector3 scale);
    void SetModelRootScale(Vector3 scale);

    /// Scales the model root, unless `modelScale` is that already.
    void SetModelScale(float scale);
    float modelScale() const { return m_ModelScale; }

    /// Scales the whole entity.
    void SetRootScale(float scale);

    /// Puts the entity actor root back at its local origin.
    void ResetModelRootTransform();
    void SetActorRootY(float offsetY) final;

    Vector3 modelHeightOffset() const final { return m_ModelHeightOffset; }
    void setModelHeightOffset(Vector3 offset) final { m_ModelHeightOffset = offset; }
    /// @}

    /// @name Placement and ground
    /// @{
    void SetLocation(Vector3 position, bool stopMove) final;
    void SetPosXYZ(Vector3 position);
    Vector3 GetLocation() const final;
    Vector3 GetForward() const;

    void SetOnGround(bool flag, int bit) final { m_IsNotOnGroundFlag.SetBit(bit, !flag); }
    bool isOnGround() const { return m_IsNotOnGroundFlag.isFalse(); }

    /// Also asks for a ground detection.
    void StopMovement() override;
    /// @}

    /// @name Hit effects
    /// A random place above the hit centre: on a sphere around it, or on a disc that is pushed towards the attacker.
    /// @{
    Vector3 GetHitEffectPosition(float radiusScale) const override;
    Vector3 GetHitEffectPosition(Vector3 atkPos, float forwardScale, float radiusScale) const override;

    /// Also gives the level direction to the attacker, which is zero for one straight above or below.
    virtual Vector3 GetHitEffectPosition(Vector3 atkPos, Vector3& fwdXZ, float forwardScale, float radiusScale) const;

    /// From the entity's position, along the world's axes.
    Vector3 hitMassCenter() const { return m_HitMassCenter; }
    void setHitMassCenter(Vector3 center) { m_HitMassCenter = center; }
    Vector3 hitMassSize() const { return m_HitMassSize; }
    void setHitMassSize(Vector3 size) { m_HitMassSize = size; }
    /// @}

    bool willDetectGroundNextUpdate = false;
    float worldPositionYOffset = 0.0f; ///< Free for the game code.

protected:
    void setActorBodyType(ActorBodyType type) { m_ActorBodyType = type; }
    void setActorAnimatorModule(Ref<IActorAnimatorModule> module) { m_ActorAnimatorModule = std::move(module); }
    virtual void setIsVisible(bool isVisible) { m_IsVisible = isVisible; }

    /// Makes the actor root and the model root active and unscaled.
    void ResetTransformNodes();

    const Ref<PmrModuleContainer> m_ModuleContainer = New<PmrModuleContainer>();
    float m_ModelScale = 1.0f;
    Vector3 m_HitMassCenter = Vector3::up;
    Vector3 m_HitMassSize = Vector3::one;
    BitFlag m_IsNotOnGroundFlag; ///< One bit for each reason to be off the ground.

private:
    void AdoptModule(const Ref<IActorModule>& module);

    static int s_ActorID;

    ActorBodyType m_ActorBodyType = ActorBodyType::skeletonActor;
    int m_ActorID = 0;
    Ref<SceneObject> m_EntitySceneObject;
    Ref<Transform> m_EntityTransform;
    ActorNodeTrans m_Nodes;
    Ref<PmrEntityBehaviour> m_ActorBehaviour;
    Weak<IPmrEntity> m_Entity; ///< Weak, since the entity usually owns the actor.
    Ref<IActorAnimatorModule> m_ActorAnimatorModule;
    Ref<IActorSetting> m_ActorSetting = New<ActorSetting>();
    Vector3 m_ModelHeightOffset = Vector3::up;
    Vector3 m_BillBoardPosition;
    int m_RendererLayer = 0;
    bool m_IsVisible = true;
};

} // namespace Palomir::ActorSystem
