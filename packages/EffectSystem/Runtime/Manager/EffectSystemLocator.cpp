/*
 * Holds the effect system's process-wide state behind static methods. One store keeps the
 * installed services, the animator hashes and the level of detail, a second keeps the settings,
 * and each method reaches its store through a file-local accessor. Setters overwrite the stored
 * value and getters answer from it, so the next read sees a change but nobody is told of it. The
 * level-of-detail change is the exception: it stores first and then raises an event.
 */
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Base/Text/TextBuilder.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "EffectSystem/Runtime/Manager/IEffectManager.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"

namespace Palomir::EffectSystem
{

namespace
{

// The initial values are also what ResetForTests restores, since it assigns a freshly built
// object, so a new field needs its starting value on its declaration.
struct LocatorState
{
    EffectLODChangeEvt effectLODChangeEvt;
    TextBuilder userIDStringBuilder;
    Ref<IEffectManager> effectManager;
    Ref<IEffectWorld> world;
    Ref<EffectBallisticsService> ballisticsService;
    std::int32_t animationStateHash = 0;
    std::int32_t animationStateTriggerHash = 0;
    std::int32_t effectLOD = 0;
    std::int32_t maxEffectLOD = 1;
};

LocatorState& State()
{
    return Immortal<LocatorState>();
}

struct GlobalSettings
{
    Ref<Camera> mapCamera;
    std::string ballisticsConfigPath = "Assets/GameAssets/Prefabs/Preloads/Config/Ballistics";
    std::string effectSpawnPoolName = "[Pool]GameEffect";
    std::string uiEffectSpawnPoolName = "[Pool]UIEffect";
    std::string actorEffectSpawnPoolName = "[Pool]ActorEffect";
    std::int32_t defaultEffectLODLevel = 0;
};

GlobalSettings& Settings()
{
    return Immortal<GlobalSettings>();
}

} // namespace

// Answers a Ref by value, so a caller goes on with the manager it got even when another is
// installed meanwhile; empty until the first install.
Ref<IEffectManager> EffectSystemLocator::effectManager()
{
    return State().effectManager;
}

void EffectSystemLocator::setEffectManager(Ref<IEffectManager> manager)
{
    State().effectManager = std::move(manager);
}

Ref<IEffectWorld> EffectSystemLocator::world()
{
    return State().world;
}

void EffectSystemLocator::setWorld(Ref<IEffectWorld> world)
{
    State().world = std::move(world);
}

Ref<EffectBallisticsService> EffectSystemLocator::ballisticsService()
{
    return State().ballisticsService;
}

void EffectSystemLocator::setBallisticsService(Ref<EffectBallisticsService> service)
{
    State().ballisticsService = std::move(service);
}

void EffectSystemLocator::SetActive(bool isShow)
{
    // A local Ref keeps the manager referenced until the call ends, even if switching the root
    // leads to another being installed.
    const Ref<IEffectManager> manager = State().effectManager;
    if (!manager)
    {
        return;
    }
    manager->rootTransform()->sceneObject()->SetActive(isShow);
}

std::int32_t EffectSystemLocator::animationStateHash()
{
    return State().animationStateHash;
}

void EffectSystemLocator::setAnimationStateHash(std::int32_t hash)
{
    State().animationStateHash = hash;
}

std::int32_t EffectSystemLocator::animationStateTriggerHash()
{
    return State().animationStateTriggerHash;
}

void EffectSystemLocator::setAnimationStateTriggerHash(std::int32_t hash)
{
    State().animationStateTriggerHash = hash;
}

std::int32_t EffectSystemLocator::globalEffectLOD()
{
    return State().effectLOD;
}

std::int32_t EffectSystemLocator::maxGlobalEffectLOD()
{
    return State().maxEffectLOD;
}

EffectLODChangeEvt& EffectSystemLocator::onEffectLODChanged()
{
    return State().effectLODChangeEvt;
}

void EffectSystemLocator::OnEffectLODChanged(std::int32_t lodindex, std::int32_t maxIndex)
{
    PmrDebug::LogWarningFormat("EffectSystemLocator OnEffectLODChanged {0} {1}", lodindex, maxIndex);
    LocatorState& state = State();
    // Both values are stored before the event is raised, so a listener that reads back sees the
    // new ones: after a call with 2 and 3, globalEffectLOD() answers 2 inside the listener. The
    // old values are not compared, so the same pair raises the event again.
    state.effectLOD = lodindex;
    state.maxEffectLOD = maxIndex;
    state.effectLODChangeEvt(lodindex, maxIndex);
}

std::string EffectSystemLocator::GenerateUserID(const Ref<IPmrObject>& cc, std::string_view guid, int index)
{
    TextBuilder& builder = State().userIDStringBuilder;
    // All calls share the builder, so the last id must go or it would prefix this one. Object id
    // 7, guid ab and index 2 give 7_ab_2.
    builder.Clear();
    builder.Append(Format("{0}", cc->objectId()));
    builder.Append('_');
    builder.Append(guid);
    builder.Append('_');
    builder.Append(Format("{0}", index));
    return builder.ToString();
}

void EffectSystemLocator::ResetForTests()
{
    // Assigning over the stored object drops the services and replaces the event, so listeners
    // have to subscribe again.
    State() = LocatorState();
    Settings() = GlobalSettings();
}

Ref<Camera> PmrEffectSystemGlobal::mapCamera()
{
    return Settings().mapCamera;
}

void PmrEffectSystemGlobal::setMapCamera(Ref<Camera> camera)
{
    Settings().mapCamera = std::move(camera);
}

// Refers to the stored text itself: a later set or reset changes what the holder reads, so copy it
// to keep the old value.
const std::string& PmrEffectSystemGlobal::ballisticsConfigPath()
{
    return Settings().ballisticsConfigPath;
}

void PmrEffectSystemGlobal::setBallisticsConfigPath(std::string path)
{
    Settings().ballisticsConfigPath = std::move(path);
}

const std::string& PmrEffectSystemGlobal::EffectSpawnPoolName()
{
    return Settings().effectSpawnPoolName;
}

void PmrEffectSystemGlobal::setEffectSpawnPoolName(std::string name)
{
    Settings().effectSpawnPoolName = std::move(name);
}

const std::string& PmrEffectSystemGlobal::UIEffectSpawnPoolName()
{
    return Settings().uiEffectSpawnPoolName;
}

void PmrEffectSystemGlobal::setUIEffectSpawnPoolName(std::string name)
{
    Settings().uiEffectSpawnPoolName = std::move(name);
}

const std::string& PmrEffectSystemGlobal::ActorEffectSpawnPoolName()
{
    return Settings().actorEffectSpawnPoolName;
}

void PmrEffectSystemGlobal::setActorEffectSpawnPoolName(std::string name)
{
    Settings().actorEffectSpawnPoolName = std::move(name);
}

std::int32_t PmrEffectSystemGlobal::defaultEffectLODLevel()
{
    return Settings().defaultEffectLODLevel;
}

// Leaves globalEffectLOD() as it is and raises no event.
void PmrEffectSystemGlobal::setDefaultEffectLODLevel(std::int32_t level)
{
    Settings().defaultEffectLODLevel = level;
}

} // namespace Palomir::EffectSystem
