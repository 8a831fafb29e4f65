#pragma once

#include "Base/Reflection/Described.h"
#include "EffectSystem/Runtime/Movement/IEffectMovementBehaviourModule.h"

#include <vector>

namespace Palomir::EffectSystem
{

/// The base of the pooled movement modules: it keeps what the hosting component hands it and does nothing by itself.
/// The hosting component is a weak link: the component holds the module while it is active.
class EffectMovementBehaviourModuleAbstract : public IEffectMovementBehaviourModule
{
    PMR_DESCRIBED;

public:
    Ref<EffectMovementGenericBehaviour> owner() const override { return m_Owner.Lock(); }
    void setOwner(const Ref<EffectMovementGenericBehaviour>& owner) override { m_Owner = owner; }
    Ref<IEffectTargetPtr> entityPtr() const override { return m_EntityPtr; }
    void setEntityPtr(Ref<IEffectTargetPtr> entity) override { m_EntityPtr = std::move(entity); }
    Ref<Transform> transform() const override { return m_Transform; }
    void setTransform(Ref<Transform> transform) override { m_Transform = std::move(transform); }
    Ref<IPmrTime> localTime() const override { return m_LocalTime; }
    void setLocalTime(Ref<IPmrTime> time) override { m_LocalTime = std::move(time); }

    /// Whether a collision ends the movement and its effect, rather than only firing the collision callback.
    bool autoDestroyAfterCollision() const { return m_AutoDestroyAfterCollision; }
    void setAutoDestroyAfterCollision(bool value) { m_AutoDestroyAfterCollision = value; }

    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    void OnUpdate(float time, float deltaTime) override {}
    void OnLateUpdate(float time, float deltaTime) override {}
    void OnDrawGizmosSelected() override {}
    void EnableModule() override = 0;
    /// Makes collisions end the movement again, and closes the module's present use.
    void DisableModule() override;
    /// With `autoDestroyAfterCollision`, the hosting component's collision (callback, stop, end of the effect);
    /// otherwise only its callback, and the movement goes on. False when the callback stopped the effect, after which
    /// the module must do nothing more in that call: it may already serve another effect.
    virtual bool DOCollision(Vector3 startPos, Vector3 currentPos);
    void OnAssetLoaded() override {}

    /// Whether a use was still the present one.
    bool IsSameUse(std::uint32_t useCount) const { return m_UseCount == useCount; }
    std::uint32_t useCount() const { return m_UseCount; }

protected:
    /// Changes whenever a use of the module ends. A module notes it before it calls out to code that may stop its
    /// effect: a different value afterwards means that the module was put away, and perhaps already serves another
    /// effect, so it must do nothing more in that call.
    std::uint32_t m_UseCount = 0;
    Weak<EffectMovementGenericBehaviour> m_Owner;
    Ref<IEffectTargetPtr> m_EntityPtr;
    Ref<Transform> m_Transform;
    Ref<IPmrTime> m_LocalTime;
    bool m_AutoDestroyAfterCollision = true;
};

/// The base of the modules that drive linked line renderers: it keeps the line-renderer animations found on the
/// effect's instance and hands them the link's positions.
class EffectMovementBehaviourLineRendererModuleAbstract : public EffectMovementBehaviourModuleAbstract,
                                                          public IEffectMovementBehaviourLineRendererModule
{
    PMR_DESCRIBED;

public:
    /// Finds every line-renderer animation on the hosting component's object and its active children, binds each,
    /// starts its link and draws it once where the link stands.
    void OnAssetLoaded() override;

    void StartConnect() override {}
    void StartDisconnect() override {}
    void Register(const Ref<ILineRendererControlBehaviour>& lineRendererControl) override;
    void AppendHitEvent(float delay) override {}

    Vector3 startPosition() const override = 0;
    Vector3 endPosition() const override = 0;
    Vector3 currentEndPosition() const override = 0;

    /// Each animation's `ManualUpdate` with the module clock's delta, in order.
    void UpdateLineRenderers();
    /// The same with no time passing.
    void UpdateAfterRegisterLineRenderers();
    void InvokeEndLinkEvent();
    /// Tells each animation that it is put away, and forgets them all.
    void RecycleLineRendererAnimations();

protected:
    void UpdateLineRenderersBy(float deltaTime);

    std::vector<Ref<ILineRendererControlBehaviour>> m_LineRendererAnimations;
};

} // namespace Palomir::EffectSystem
