#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Rendering/Camera.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Palomir::EffectSystem
{

class IEffectManager;
class IEffectWorld;
class EffectBallisticsService;

/// Raised with the global effect level of detail and its largest index.
using EffectLODChangeEvt = EngineEvent<int, int>;

/// The one access point of the effect system. The game installs the manager, the world and the ballistics service at
/// start-up; every effect reaches them only through here, so one of each is current at a time. Installing again
/// replaces the previous one without telling it.
class EffectSystemLocator
{
public:
    static Ref<IEffectManager> effectManager();
    static void setEffectManager(Ref<IEffectManager> manager);
    static Ref<IEffectWorld> world();
    static void setWorld(Ref<IEffectWorld> world);
    static Ref<EffectBallisticsService> ballisticsService();
    static void setBallisticsService(Ref<EffectBallisticsService> service);

    static void SetService(Ref<IEffectManager> manager) { setEffectManager(std::move(manager)); }
    static void SetService(Ref<IEffectWorld> world) { setWorld(std::move(world)); }
    static void SetService(Ref<EffectBallisticsService> service) { setBallisticsService(std::move(service)); }

    /// Shows or hides every effect at once through the manager's root; nothing without a manager.
    static void SetActive(bool isShow);

    /// Animator parameter hashes that effect objects set; 0 means not set.
    static std::int32_t animationStateHash();
    static void setAnimationStateHash(std::int32_t hash);
    static std::int32_t animationStateTriggerHash();
    static void setAnimationStateTriggerHash(std::int32_t hash);

    /// 0 and 1 until the first change.
    static std::int32_t globalEffectLOD();
    static std::int32_t maxGlobalEffectLOD();
    static EffectLODChangeEvt& onEffectLODChanged();
    /// Logs the change as a warning, stores both values, then tells the listeners. The game forwards the quality
    /// level's effect-LOD change here.
    static void OnEffectLODChanged(std::int32_t lodindex, std::int32_t maxIndex);

    /// The owner's object id, "_", the guid, "_" and the index: the user id under which the game finds an effect.
    static std::string GenerateUserID(const Ref<IPmrObject>& cc, std::string_view guid, int index);

    /// Back to the state of a fresh process, for tests.
    static void ResetForTests();
};

/// The effect system's settings.
class PmrEffectSystemGlobal
{
public:
    static constexpr std::int32_t MaxAttachedEffectLifeCheck = 32;
    /// Seconds; the life-time threshold of effect objects and life controllers.
    static constexpr float LIFETIME_EPSILON = 0.01f;
    static inline std::uint8_t EFFECT_MAX_LOD = 100;

    /// The map camera that effect motion components follow; none until the game sets it.
    static Ref<Camera> mapCamera();
    static void setMapCamera(Ref<Camera> camera);
    static const std::string& ballisticsConfigPath();
    static void setBallisticsConfigPath(std::string path);
    static const std::string& EffectSpawnPoolName();
    static void setEffectSpawnPoolName(std::string name);
    static const std::string& UIEffectSpawnPoolName();
    static void setUIEffectSpawnPoolName(std::string name);
    static const std::string& ActorEffectSpawnPoolName();
    static void setActorEffectSpawnPoolName(std::string name);
    static std::int32_t defaultEffectLODLevel();
    static void setDefaultEffectLODLevel(std::int32_t level);
};

} // namespace Palomir::EffectSystem
