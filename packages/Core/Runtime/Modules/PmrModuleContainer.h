#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Modules/IPmrModule.h"

#include <vector>

namespace Palomir
{

/// Owns an actor's modules, at most one of each class, and passes the actor's calls on to them. Modules are never
/// removed. Nothing is guarded: a module's error ends the pass and reaches the caller. A module that is created
/// during a call gets that call too, unless its order places it ahead of the module that is running.
class PmrModuleContainer : public virtual Object
{
public:
    /// Takes the module in; it joins the per-frame passes after the next one. A second module of the same class raises
    /// `DuplicateKeyError` and changes nothing.
    void OnModuleCreate(const Ref<IPmrModule>& module);

    /// Finds the module of exactly that class.
    bool TryGetModule(const Type& type, Ref<IPmrModule>& module) const;

    /// Lets the waiting modules join both passes now.
    void RegisterUpdatingModules();

    void OnRespawn();
    void OnDespawn();
    void OnScriptDestroy();
    void OnBehaviourDestroy();
    void OnUpdate(float localTime, float deltaTime);
    void OnLateUpdate(float localTime, float localDeltaTime);
    void OnTimeScaleChange();

private:
    std::vector<Ref<IPmrModule>> m_Modules;
    HashMap<const Type*, Ref<IPmrModule>> m_ModuleTypeLookup;
    std::vector<Ref<IPmrModuleUpdate>> m_PendedUpdateQueue;
    std::vector<Ref<IPmrModuleUpdate>> m_UpdateActorModules;
    std::vector<Ref<IPmrModuleLateUpdate>> m_PendedLateUpdateQueue;
    std::vector<Ref<IPmrModuleLateUpdate>> m_LateUpdateActorModules;
    std::vector<Ref<ITimeScaleChange>> m_TimeScaleChangeModules;
};

} // namespace Palomir
