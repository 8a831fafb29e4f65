#pragma once

#include "SceneSystem/Runtime/MapEvent/IGroundEffectService.h"
#include "SceneSystem/Runtime/Services/IMapManagerService.h"
#include "SceneSystem/Runtime/Services/MapServices.h"

#include <vector>

namespace Palomir
{

class PmrRuntimeSceneMapBehaviour;

/// The static registry through which the scene system reaches the services that the game code provides for the
/// current map, and through which everything finds the root behaviour of the loaded map. The map manager and the
/// ground-effect service start with implementations that do nothing; the other slots start empty, and the game code
/// fills them before the components that use them run. Main thread only.
class SceneSystemLocator
{
public:
    static const Ref<ISceneAudioSourceService>& sceneAudioSourceService();
    static void setSceneAudioSourceService(Ref<ISceneAudioSourceService> service);
    static const Ref<IGridMapService>& gridMapService();
    static void setGridMapService(Ref<IGridMapService> service);
    static const Ref<IMapEventService>& mapEventService();
    static void setMapEventService(Ref<IMapEventService> service);
    static const Ref<IMapWarriorService>& mapWarriorService();
    static void setMapWarriorService(Ref<IMapWarriorService> service);
    static const Ref<IGameEntityService>& gameEntityService();
    static void setGameEntityService(Ref<IGameEntityService> service);
    /// An `EmptySceneGroundEffectService` at first.
    static const Ref<IGroundEffectService>& groundEffectService();
    static void setGroundEffectService(Ref<IGroundEffectService> service);
    /// An `EmptyMapManagerService` at first. Writing it does not release the one it replaces.
    static const Ref<IMapManagerService>& mapManagerService();
    static void setMapManagerService(Ref<IMapManagerService> service);

    static void SetService(Ref<ISceneAudioSourceService> service);
    static void SetService(Ref<IGridMapService> service);
    static void SetService(Ref<IMapEventService> service);
    static void SetService(Ref<IMapWarriorService> service);
    static void SetService(Ref<IGameEntityService> service);
    static void SetService(Ref<IGroundEffectService> service);
    /// Releases the map manager installed before, unless it is the one given.
    static void SetService(Ref<IMapManagerService> service);

    static const Ref<IMapWarriorService>& GetMapWarriorService() { return mapWarriorService(); }
    static void ClearFightSceneService();
    /// Installs a new empty ground-effect service and a new `EmptyMapManagerService`, without releasing the map manager
    /// it replaces; the other slots stay.
    static void ClearSceneMapServices();

    /// Null is allowed.
    static void SetMainRuntimeSceneMapBehaviour(const Ref<PmrRuntimeSceneMapBehaviour>& behaviour);
    /// Appends the behaviour unless it is listed already; both calls also drop the destroyed entries.
    static void AddRuntimeSceneMapBehaviour(const Ref<PmrRuntimeSceneMapBehaviour>& behaviour);
    static void RemoveRuntimeSceneMapBehaviour(const Ref<PmrRuntimeSceneMapBehaviour>& behaviour);
    /// Makes the last loaded behaviour the main one; nothing with none loaded.
    static void ResetMainRuntimeSceneMapBehaviour();
    /// The main behaviour while it lives; otherwise the last loaded one becomes main. Empty with none loaded.
    static Ref<PmrRuntimeSceneMapBehaviour> GetMainRuntimeSceneMapBehaviour();
    /// The loaded behaviours, in the order they were added; an entry reads empty once destroyed.
    static const std::vector<Weak<PmrRuntimeSceneMapBehaviour>>& loadedRuntimeSceneMapBehaviour();

private:
    struct Slots;
    static Slots& GetSlots();
    static void DropDestroyedBehaviours();
};

} // namespace Palomir
