#pragma once

#include "Base/Reflection/Type.h"
#include "EffectSystem/Runtime/Movement/EffectMovementAbstract.h"
#include "EffectSystem/Runtime/Movement/IEffectMovementBehaviourModule.h"

namespace Palomir::EffectSystem
{

/// The one movement component that hosts a pooled movement module. The game code takes a module with `GetModule`,
/// which makes it the active one, and calls its play operation; the component then drives it with its own clock.
/// Disabling the component for the effect's detach gives the module back to its type's pool.
class EffectMovementGenericBehaviour : public EffectMovementAbstract
{
    PMR_DESCRIBED;

public:
    /// A module of type T from its pool, wired to this component and enabled, which replaces the active module.
    template <std::derived_from<IEffectMovementBehaviourModule> T>
    Ref<T> GetModule()
    {
        return TakeModule(TypeOf<T>()).template Cast<T>();
    }

    const Ref<IEffectMovementBehaviourModule>& activeModule() const { return m_ActiveModule; }

    EffectMoveType ActionType() const override { return EffectMoveType::EffectMoveGeneric; }
    void DisableGameComponent() override;
    void OnAssetLoaded() override;
    /// Whether the owner effect has a renderer object.
    bool hasRendererObject() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnDrawGizmosSelected() override;

private:
    Ref<IEffectMovementBehaviourModule> TakeModule(const Type& type);
    /// Gives the active module back to its pool.
    void ReleaseModule();

    Ref<IEffectMovementBehaviourModule> m_ActiveModule;
};

} // namespace Palomir::EffectSystem
