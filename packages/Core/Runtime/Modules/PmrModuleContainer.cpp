/*
 * Keeps an actor's modules, one of each type, and passes life cycle, update and time scale calls
 * on to them. A new module is listed for life cycle calls at once, but its update interfaces wait
 * in pending queues. These join the pass lists, sorted by descending order, in
 * `RegisterUpdatingModules` or at the end of the matching pass. All calls run through `CallEach`,
 * which copes with a list that changes under it.
 */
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
using PassEntry = PmrModuleContainer::PassEntry<Module>;

template <class Module>
using PassList = PmrModuleContainer::PassList<Module>;

/// The module of an entry; raises `NullReferenceError` once it is destroyed, as a reference would.
template <class Module>
Module& Require(const Ref<Module>& entry)
{
    return *entry;
}

template <class Module>
Module& Require(const PassEntry<Module>& entry)
{
    // The entry holds a plain pointer, which does not notice that its module is gone, so the
    // lifeline is asked before the pointer is followed.
    if (!entry.lifeline->alive) [[unlikely]]
    {
        Detail::RaiseNullReference(entry.lifeline, typeid(Module));
    }
    return *entry.module;
}

inline Detail::Lifeline* IdentityOf(const Detail::Count<true>& entry)
{
    return entry.identity();
}

template <class Module>
Detail::Lifeline* IdentityOf(const PassEntry<Module>& entry)
{
    return entry.lifeline;
}

template <class List>
void AddIfImplements(List& list, const Ref<IPmrModule>& module)
{
    using Module = std::remove_pointer_t<decltype(list.begin()->module)>;
    // The update interfaces do not derive from `IPmrModule`, so only a dynamic cast can find them.
    // A module without the interface gives null and is not listed.
    if (Module* const match = dynamic_cast<Module*>(module.Get()))
    {
        list.push_back({match, module.identity()});
    }
}

template <class List, class Module>
void SortDescending(List& list, int (Module::*order)() const)
{
    // The stable sort keeps equal orders in their former sequence: A, B and C with orders 0, 5 and
    // 0 become B, A, C.
    StableSort(list, [order](const auto& a, const auto& b) { return (Require(a).*order)() > (Require(b).*order)(); });
}

template <class Module>
void JoinPending(PassList<Module>& list, std::vector<PassEntry<Module>>& pending, int (Module::*order)() const)
{
    for (const PassEntry<Module>& entry : pending)
    {
        list.push_back(entry);
    }
    pending.clear();
    // Newcomers were appended, so they end up behind older modules of the same order. Sorting the
    // whole list also applies orders that were changed since the last join.
    SortDescending(list, order);
}

/// Asks for the memory that each module's call reads first, so that the modules' cache misses overlap instead of
/// coming one after the other.
template <class Module>
void Prefetch(const PassList<Module>& list)
{
    for (const PassEntry<Module>& entry : list)
    {
        // A prefetch of a stale address does not fault, so destroyed modules need no check here.
        __builtin_prefetch(entry.lifeline);
        __builtin_prefetch(entry.module);
    }
}

/// By index, since a module may create another. That may sort the list, so the walk goes on from wherever the module
/// that it has just called now stands. The entries are compared, not the modules, whose memory would be read again.
template <class List, class Module, class... Args>
void CallEach(const List& list, void (Module::*method)(Args...), Args... args)
{
    for (size_t index = 0; index < list.size(); ++index)
    {
        const auto& entry = list[index];
        // Taken before the call, because a module created in it may make the list reallocate and
        // leave `entry` dangling.
        Detail::Lifeline* const called = IdentityOf(entry);
        (Require(entry).*method)(args...);
        if (IdentityOf(list[index]) != called) [[unlikely]]
        {
            const auto found =
                std::ranges::find_if(list, [called](const auto& listed) { return IdentityOf(listed) == called; });
            // If A in [A, B] creates C with a higher order, the list becomes [C, A, B]. A is found
            // at 1, so the walk goes on with B, neither calling A twice nor reaching C in this
            // pass.
            index = static_cast<size_t>(found - list.begin());
        }
    }
}

} // namespace

void PmrModuleContainer::OnModuleCreate(const Ref<IPmrModule>& module)
{
    // Keyed by the module's own runtime type and done first, so a duplicate is refused before any
    // list has changed.
    if (!m_ModuleTypeLookup.TryAdd(&module->GetType(), module))
    {
        ThrowDuplicateKey(module->GetType().fullName());
    }
    m_Modules.push_back(module);
    if (module->despawnOrder() != 0)
    {
        SortDescending(m_Modules, &IPmrModule::despawnOrder);
    }
    // Queued instead of listed, so that a module created during an update pass does not reorder
    // the list being walked.
    AddIfImplements(m_PendedUpdateQueue, module);
    AddIfImplements(m_PendedLateUpdateQueue, module);
    AddIfImplements(m_TimeScaleChangeModules, module);
}

bool PmrModuleContainer::TryGetModule(const Type& type, Ref<IPmrModule>& module) const
{
    // Matches the exact type only; asking for a base type of a module does not find it.
    module = m_ModuleTypeLookup.GetOrDefault(&type);
    return module != nullptr;
}

void PmrModuleContainer::RegisterUpdatingModules()
{
    // Lets modules created since the last pass take part in the next one. Without this call they
    // join after that pass and first run in the one that follows.
    if (!m_PendedUpdateQueue.empty())
    {
        JoinPending(m_UpdateActorModules, m_PendedUpdateQueue, &IPmrModuleUpdate::updateOrder);
    }
    if (!m_PendedLateUpdateQueue.empty())
    {
        JoinPending(m_LateUpdateActorModules, m_PendedLateUpdateQueue, &IPmrModuleLateUpdate::lateUpdateOrder);
    }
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
    Prefetch(m_UpdateActorModules);
    CallEach(m_UpdateActorModules, &IPmrModuleUpdate::OnUpdate, localTime, deltaTime);
    // Joined after the walk, so a module created during this pass gets its first update in the
    // next.
    if (!m_PendedUpdateQueue.empty()) [[unlikely]]
    {
        JoinPending(m_UpdateActorModules, m_PendedUpdateQueue, &IPmrModuleUpdate::updateOrder);
    }
}

void PmrModuleContainer::OnLateUpdate(float localTime, float localDeltaTime)
{
    Prefetch(m_LateUpdateActorModules);
    CallEach(m_LateUpdateActorModules, &IPmrModuleLateUpdate::OnLateUpdate, localTime, localDeltaTime);
    if (!m_PendedLateUpdateQueue.empty()) [[unlikely]]
    {
        JoinPending(m_LateUpdateActorModules, m_PendedLateUpdateQueue, &IPmrModuleLateUpdate::lateUpdateOrder);
    }
}

void PmrModuleContainer::OnTimeScaleChange()
{
    // This list is not sorted here, so modules are told in the order of their creation.
    CallEach(m_TimeScaleChangeModules, &ITimeScaleChange::OnTimeScaleChange);
}

} // namespace Palomir
