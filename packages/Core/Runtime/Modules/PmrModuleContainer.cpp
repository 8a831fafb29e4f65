#include "Core/Runtime/Modules/PmrModuleContainer.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(IPmrModule)
{
}

namespace
{

template <class Module>
using Modules = std::vector<Ref<Module>>;

template <class Module>
void AddIfImplements(Modules<Module>& list, const Ref<IPmrModule>& module)
{
    if (Ref<Module> match = module.As<Module>())
    {
        list.push_back(std::move(match));
    }
}

template <class Module>
void SortDescending(Modules<Module>& list, int (Module::*order)() const)
{
    StableSort(list, [order](const Ref<Module>& a, const Ref<Module>& b) { return (*a.*order)() > (*b.*order)(); });
}

template <class Module>
void JoinPending(Modules<Module>& list, Modules<Module>& pending, int (Module::*order)() const)
{
    if (!pending.empty())
    {
        list.insert(list.end(), pending.begin(), pending.end());
        pending.clear();
        SortDescending(list, order);
    }
}

/// By index, since a module may create another. That may sort the list, so the walk goes on from wherever the module
/// that it has just called now stands.
template <class Module, class... Args>
void CallEach(const Modules<Module>& list, void (Module::*method)(Args...), Args... args)
{
    for (size_t index = 0; index < list.size(); ++index)
    {
        Module* const module = &*list[index];
        (module->*method)(args...);
        if (list[index] != module) [[unlikely]]
        {
            index = static_cast<size_t>(IndexOf(list, module));
        }
    }
}

} // namespace

void PmrModuleContainer::OnModuleCreate(const Ref<IPmrModule>& module)
{
    if (!m_ModuleTypeLookup.TryAdd(&module->GetType(), module))
    {
        ThrowDuplicateKey(module->GetType().fullName());
    }
    m_Modules.push_back(module);
    if (module->despawnOrder() != 0)
    {
        SortDescending(m_Modules, &IPmrModule::despawnOrder);
    }
    AddIfImplements(m_PendedUpdateQueue, module);
    AddIfImplements(m_PendedLateUpdateQueue, module);
    AddIfImplements(m_TimeScaleChangeModules, module);
}

bool PmrModuleContainer::TryGetModule(const Type& type, Ref<IPmrModule>& module) const
{
    module = m_ModuleTypeLookup.GetOrDefault(&type);
    return module != nullptr;
}

void PmrModuleContainer::RegisterUpdatingModules()
{
    JoinPending(m_UpdateActorModules, m_PendedUpdateQueue, &IPmrModuleUpdate::updateOrder);
    JoinPending(m_LateUpdateActorModules, m_PendedLateUpdateQueue, &IPmrModuleLateUpdate::lateUpdateOrder);
}

void PmrModuleContainer::OnRespawn()
{
    CallEach(m_Modules, &IPmrModule::OnRespawn);
}

void PmrModuleContainer::OnDespawn()
{
    CallEach(m_Modules, &IPmrModule::OnDespawn);
}

void PmrModuleContainer::OnScriptDestroy()
{
    CallEach(m_Modules, &IPmrModule::OnScriptDestroy);
}

void PmrModuleContainer::OnBehaviourDestroy()
{
    CallEach(m_Modules, &IPmrModule::OnBehaviourDestroy);
}

void PmrModuleContainer::OnUpdate(float localTime, float deltaTime)
{
    CallEach(m_UpdateActorModules, &IPmrModuleUpdate::OnUpdate, localTime, deltaTime);
    JoinPending(m_UpdateActorModules, m_PendedUpdateQueue, &IPmrModuleUpdate::updateOrder);
}

void PmrModuleContainer::OnLateUpdate(float localTime, float localDeltaTime)
{
    CallEach(m_LateUpdateActorModules, &IPmrModuleLateUpdate::OnLateUpdate, localTime, localDeltaTime);
    JoinPending(m_LateUpdateActorModules, m_PendedLateUpdateQueue, &IPmrModuleLateUpdate::lateUpdateOrder);
}

void PmrModuleContainer::OnTimeScaleChange()
{
    CallEach(m_TimeScaleChangeModules, &ITimeScaleChange::OnTimeScaleChange);
}

} // namespace Palomir
