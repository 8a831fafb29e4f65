/*
 * Keeps the services that the scene system calls, and the list of loaded map behaviours, in one
 * shared set of slots. The service getters hand out references to their slots and the setters
 * overwrite them. The `SetService` overloads forward to the setters, except the one for the map
 * manager, which also releases the manager it replaces. Behaviours are held weakly; the main one
 * is looked up on demand, and the last entry of the list takes over when the chosen one is gone.
 */
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

#include "Base/Objects/Lifetime.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/Services/EmptyMapManagerService.h"

#include <algorithm>

namespace Palomir
{

struct SceneSystemLocator::Slots
{
    Ref<ISceneAudioSourceService> sceneAudioSourceService;
    Ref<IGridMapService> gridMapService;
    Ref<IMapEventService> mapEventService;
    Ref<IMapWarriorService> mapWarriorService;
    Ref<IGameEntityService> gameEntityService;
    // These two start with objects that do nothing, so callers find something to call before the
    // game code installs its own. The slots above start null.
    Ref<IGroundEffectService> groundEffectService = New<EmptySceneGroundEffectService>();
    Ref<IMapManagerService> mapManagerService = New<EmptyMapManagerService>();
    // Weak, as are the entries of the list below, so that the locator does not keep a map's
    // behaviour alive.
    Weak<PmrRuntimeSceneMapBehaviour> m_mainRuntimeSceneMapBehaviour;
    std::vector<Weak<PmrRuntimeSceneMapBehaviour>> s_LoadedRuntimeSceneMapBehaviour;
};

SceneSystemLocator::Slots& SceneSystemLocator::GetSlots()
{
    return Immortal<Slots, SceneSystemLocator>();
}

// The reference is to the slot itself, here and in the service getters below, so it shows a later
// replacement. Copy the `Ref` to hold on to the present service.
const Ref<ISceneAudioSourceService>& SceneSystemLocator::sceneAudioSourceService()
{
    return GetSlots().sceneAudioSourceService;
}

void SceneSystemLocator::setSceneAudioSourceService(Ref<ISceneAudioSourceService> service)
{
    GetSlots().sceneAudioSourceService = std::move(service);
}

const Ref<IGridMapService>& SceneSystemLocator::gridMapService()
{
    return GetSlots().gridMapService;
}

void SceneSystemLocator::setGridMapService(Ref<IGridMapService> service)
{
    GetSlots().gridMapService = std::move(service);
}

const Ref<IMapEventService>& SceneSystemLocator::mapEventService()
{
    return GetSlots().mapEventService;
}

void SceneSystemLocator::setMapEventService(Ref<IMapEventService> service)
{
    GetSlots().mapEventService = std::move(service);
}

const Ref<IMapWarriorService>& SceneSystemLocator::mapWarriorService()
{
    return GetSlots().mapWarriorService;
}

void SceneSystemLocator::setMapWarriorService(Ref<IMapWarriorService> service)
{
    GetSlots().mapWarriorService = std::move(service);
}

const Ref<IGameEntityService>& SceneSystemLocator::gameEntityService()
{
    return GetSlots().gameEntityService;
}

void SceneSystemLocator::setGameEntityService(Ref<IGameEntityService> service)
{
    GetSlots().gameEntityService = std::move(service);
}

const Ref<IGroundEffectService>& SceneSystemLocator::groundEffectService()
{
    return GetSlots().groundEffectService;
}

void SceneSystemLocator::setGroundEffectService(Ref<IGroundEffectService> service)
{
    GetSlots().groundEffectService = std::move(service);
}

const Ref<IMapManagerService>& SceneSystemLocator::mapManagerService()
{
    return GetSlots().mapManagerService;
}

void SceneSystemLocator::setMapManagerService(Ref<IMapManagerService> service)
{
    GetSlots().mapManagerService = std::move(service);
}

// The type of the argument picks the slot. A bare `nullptr` fits every overload and is ambiguous,
// so emptying a slot this way needs an empty `Ref` of the right type.
void SceneSystemLocator::SetService(Ref<ISceneAudioSourceService> service)
{
    setSceneAudioSourceService(std::move(service));
}

void SceneSystemLocator::SetService(Ref<IGridMapService> service)
{
    setGridMapService(std::move(service));
}

void SceneSystemLocator::SetService(Ref<IMapEventService> service)
{
    setMapEventService(std::move(service));
}

void SceneSystemLocator::SetService(Ref<IMapWarriorService> service)
{
    setMapWarriorService(std::move(service));
}

void SceneSystemLocator::SetService(Ref<IGameEntityService> service)
{
    setGameEntityService(std::move(service));
}

void SceneSystemLocator::SetService(Ref<IGroundEffectService> service)
{
    setGroundEffectService(std::move(service));
}

void SceneSystemLocator::SetService(Ref<IMapManagerService> service)
{
    // Installing the manager that is in place already must not release it: it goes on serving.
    const Ref<IMapManagerService> former = std::exchange(GetSlots().mapManagerService, std::move(service));
    // The new manager is in its slot before the former one is released, so code that asks the
    // locator during `Release` gets the new one. Installing null still releases the former.
    if (former && former != GetSlots().mapManagerService)
    {
        former->Release();
    }
}

void SceneSystemLocator::ClearFightSceneService()
{
    GetSlots().mapWarriorService = nullptr;
}

void SceneSystemLocator::ClearSceneMapServices()
{
    GetSlots().groundEffectService = New<EmptySceneGroundEffectService>();
    GetSlots().mapManagerService = New<EmptyMapManagerService>();
}

void SceneSystemLocator::SetMainRuntimeSceneMapBehaviour(const Ref<PmrRuntimeSceneMapBehaviour>& behaviour)
{
    GetSlots().m_mainRuntimeSceneMapBehaviour = behaviour;
}

void SceneSystemLocator::DropDestroyedBehaviours()
{
    // Erasing keeps the order of the remaining entries, so the last one is still the one added
    // latest.
    std::erase_if(GetSlots().s_LoadedRuntimeSceneMapBehaviour,
                  [](const Weak<PmrRuntimeSceneMapBehaviour>& entry) { return !entry.Lock(); });
}

void SceneSystemLocator::AddRuntimeSceneMapBehaviour(const Ref<PmrRuntimeSceneMapBehaviour>& behaviour)
{
    std::vector<Weak<PmrRuntimeSceneMapBehaviour>>& loaded = GetSlots().s_LoadedRuntimeSceneMapBehaviour;
    // A listed behaviour keeps its place: with A and B loaded, adding A again leaves B last, and B
    // stays the fallback for the main one.
    if (std::find(loaded.begin(), loaded.end(), behaviour) == loaded.end())
    {
        loaded.emplace_back(behaviour);
    }
    DropDestroyedBehaviours();
}

void SceneSystemLocator::RemoveRuntimeSceneMapBehaviour(const Ref<PmrRuntimeSceneMapBehaviour>& behaviour)
{
    std::vector<Weak<PmrRuntimeSceneMapBehaviour>>& loaded = GetSlots().s_LoadedRuntimeSceneMapBehaviour;
    const auto found = std::find(loaded.begin(), loaded.end(), behaviour);
    if (found != loaded.end())
    {
        loaded.erase(found);
    }
    // Pruning waits until after the erase, because it could invalidate `found`.
    DropDestroyedBehaviours();
}

void SceneSystemLocator::ResetMainRuntimeSceneMapBehaviour()
{
    const std::vector<Weak<PmrRuntimeSceneMapBehaviour>>& loaded = GetSlots().s_LoadedRuntimeSceneMapBehaviour;
    if (!loaded.empty())
    {
        GetSlots().m_mainRuntimeSceneMapBehaviour = loaded.back();
    }
}

Ref<PmrRuntimeSceneMapBehaviour> SceneSystemLocator::GetMainRuntimeSceneMapBehaviour()
{
    if (Ref<PmrRuntimeSceneMapBehaviour> main = GetSlots().m_mainRuntimeSceneMapBehaviour.Lock())
    {
        return main;
    }
    // The list is not pruned here, so it can be non-empty and still end in a destroyed entry; the
    // final `Lock` then yields null.
    if (GetSlots().s_LoadedRuntimeSceneMapBehaviour.empty())
    {
        return nullptr;
    }
    // The fallback is stored, not just returned: once B has taken over from a destroyed A, it
    // stays main when C is added later.
    ResetMainRuntimeSceneMapBehaviour();
    return GetSlots().m_mainRuntimeSceneMapBehaviour.Lock();
}

const std::vector<Weak<PmrRuntimeSceneMapBehaviour>>& SceneSystemLocator::loadedRuntimeSceneMapBehaviour()
{
    // This is the live list, not a copy: adding or removing a behaviour inside a loop over it can
    // invalidate the loop's iterators.
    return GetSlots().s_LoadedRuntimeSceneMapBehaviour;
}

} // namespace Palomir
