/*
 * Carries one effect through a single use of its pooled holder. PrepareAssetLoad fixes the clock
 * and life time, SpawnAssetFinish or LoadAssetFinish hands the arriving template to
 * InitialLoadedAsset, and DestroyEffect ends the use through the manager, falling back to
 * OnDestroyEffect when the handle is not live. The end runs in a strict order: destroy callback,
 * member reset, template, holder. The isDead flag guards both sides: once it is set, an arriving
 * template is not wired up and a second despawn does nothing, until the holder's respawn clears
 * it.
 */
#include "EffectSystem/Runtime/Manager/EffectObject.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Clocks/PmrTime.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"
#include "EffectSystem/Runtime/Movement/EffectMovementEventHandler.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "EffectSystem/Runtime/Movement/IEffectMovementBehaviourModule.h"
#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Maths/Maths.h"

#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(LifeTimeType, Auto, Once, Custom);
PMR_REFLECT_ENUM(LODFlagMask, LOD0, LOD1, LOD2, LOD3, All);

PMR_REFLECT(EffectObjectBehavoiur, Behaviour)
{
}

namespace
{

// The threshold for "a Z scale was given": the unset value -1, and 0, both fail the test in
// InitialLoadedAsset, so the template keeps its own scale.
constexpr float k_SmallestPositive = std::numeric_limits<float>::denorm_min();
constexpr int k_OnceDefaultLifetime = 2000; ///< Milliseconds of a `Once` effect that no one gave a life time.
constexpr float k_MillisecondsToSeconds = 0.001f;

} // namespace

// EffectPtr

EffectPtr::EffectPtr(const Ref<EffectObject>& effect) : WeakPtr<EffectObject>(effect)
{
}

// Looks the transform up on the first call and keeps the answer, null included, until Clean. The
// const_cast is there because filling the cache happens inside a const getter.
Ref<Transform> EffectPtr::cachedTransform() const
{
    if (!m_HasCachedTransform)
    {
        const Ref<EffectObject> effect = rawObject();
        auto& self = const_cast<EffectPtr&>(*this);
        self.m_CachedTransform = effect ? effect->cachedTransform() : nullptr;
        self.m_HasCachedTransform = true;
    }
    return m_CachedTransform;
}

// The cached transform goes together with the target; otherwise an ended pointer would still hand
// out, and keep a reference to, a holder that may already serve another effect.
void EffectPtr::Clean()
{
    m_HasCachedTransform = false;
    m_CachedTransform = nullptr;
    WeakPtr<EffectObject>::Clean();
}

// Modules

void EffectObject::ParticleSystemControllerModule::OnLoad(const Ref<PmrEffectAssetBehaviour>& behaviour)
{
    m_EffectAssetBehaviour = behaviour;
    m_HasRendererObject = true;
}

void EffectObject::ParticleSystemControllerModule::Despawn()
{
    m_EffectAssetBehaviour = nullptr;
    m_HasRendererObject = false;
}

// The local reference keeps the template alive through Sleep, even if that call leads back here
// and clears the member. The module forgets the template only after Sleep has returned.
void EffectObject::ParticleSystemControllerModule::RequestSleep(EffectObject& owner)
{
    if (!m_EffectAssetBehaviour)
    {
        owner.DestroyEffect();
        return;
    }
    const Ref<PmrEffectAssetBehaviour> behaviour = m_EffectAssetBehaviour;
    behaviour->Sleep();
    Despawn();
}

// Despawn runs even when there is no component, so the flag and the reference are cleared
// together.
void EffectObject::ParticleSystemControllerModule::DestorySceneObject()
{
    if (const Ref<PmrEffectAssetBehaviour> behaviour = m_EffectAssetBehaviour)
    {
        CloneUtility::DestorySceneObject(behaviour->sceneObject());
    }
    Despawn();
}

// The member is emptied before the asset's own Despawn, so a call that comes back during it finds
// nothing held and cannot return the asset twice.
void EffectObject::PooledAssetModule::Despawn()
{
    const Ref<PooledAsset> asset = std::move(m_PooledAsset);
    m_PooledAsset = nullptr;
    if (asset)
    {
        asset->Despawn();
    }
}

void EffectObject::PooledAssetModule::DespawnCheck() const
{
    if (m_PooledAsset)
    {
        PmrDebug::LogErrorFormat("effect OnDespawn with pooledAsset {0}", m_PooledAsset->name());
    }
}

// Only records the request. InitialLoadedAsset reads resetSort when it wires the template and then
// chooses between this sorting and the plain render layer.
void EffectObject::SortOrderModule::SetSortOrder(std::string name, std::int32_t order)
{
    sortLayerName = std::move(name);
    resetSort = true;
    sortOrder = order;
}

// EffectObject

EffectObject::EffectObject() : m_DefaultTime(EngineClock())
{
}

const Ref<IPmrTime>& EffectObject::EngineClock()
{
    // The engine clock keeps no state, so every effect shares one.
    static const Ref<IPmrTime> clock = New<PmrReadonlyEngineTime>();
    return clock;
}

// The clock must be taken before the switch, because SetCurrentLifetime reads the start time from
// localTime(); with the old clock the effect's age would be measured against the wrong time.
void EffectObject::PrepareAssetLoad(const Ref<IEffectInfo>& info, const Ref<IPmrPlayEffectParameter>& request)
{
    effectInfo = info;
    renderLayer = request->layer();
    particleLifeEndEventType = static_cast<LifeTimeType>(request->lifeTimeType());
    m_LocalTime = request->localTime();
    additivityTimeScale = request->additivityTimeScale();
    additivityAnimationSpeed = request->additivityAnimationSpeed();
    switch (request->lifeTimeType())
    {
    case static_cast<int>(LifeTimeType::Auto):
        SetCurrentLifetime(info->lifetime());
        break;
    case static_cast<int>(LifeTimeType::Once):
        // The effect's own time wins, then the request's, then the default. With 0 in the info and
        // 1500 in the request the effect lives 1.5 s; with 0 in both it lives 2 s.
        SetCurrentLifetime(info->lifetime() > 0      ? info->lifetime()
                           : request->lifetime() > 0 ? request->lifetime()
                                                     : k_OnceDefaultLifetime);
        break;
    case static_cast<int>(LifeTimeType::Custom):
        SetCurrentLifetime(request->lifetime());
        break;
    default:
        // An unknown type is endless, rather than inheriting the life time of the holder's previous effect.
        SetCurrentLifetime(0);
        break;
    }
}

// Calling this again restarts the age from now. Milliseconds come in and seconds are stored: 2500
// becomes 2.5. The manager is told in both branches, since an endless effect has a new start time
// too.
void EffectObject::SetCurrentLifetime(int time)
{
    lifeStartTime = localTime()->time();
    if (time > 0)
    {
        lifetime = static_cast<float>(time) * k_MillisecondsToSeconds;
        EffectSystemLocator::effectManager()->SetEffectLifetime(self(), lifetime);
        return;
    }
    lifetime = -1.0f;
    EffectSystemLocator::effectManager()->OnEffectLifeStartChanged(self());
}

// The comparison is strict and in seconds: with a start at 10 and a delay of 2, a clock of 12 is
// not yet a timeout, while 12.5 is.
bool EffectObject::IsTimeout(float delay) const
{
    return localTime()->time() - lifeStartTime > delay;
}

// With a lifetime of 3 and a start at 10, a clock of 11 gives 2. Close to or past the end the
// argument is left as it was, so callers must put a meaningful value in it first.
void EffectObject::GetEffectLifeTime(float& realParticleLifeTime) const
{
    if (lifetime < PmrEffectSystemGlobal::LIFETIME_EPSILON)
    {
        realParticleLifeTime = -1.0f;
        return;
    }
    const float remaining = lifetime - (localTime()->time() - lifeStartTime);
    if (remaining > PmrEffectSystemGlobal::LIFETIME_EPSILON)
    {
        realParticleLifeTime = remaining;
    }
}

// Seeds the result with the full lifetime, which is therefore what comes out when the remaining
// time is too small to report.
void EffectObject::InitializeEffectLifetime(float& realParticleLifeTime) const
{
    realParticleLifeTime = lifetime;
    GetEffectLifeTime(realParticleLifeTime);
}

void EffectObject::SpawnAssetFinish(int id, const Ref<PooledAsset>& asset)
{
    if (isDead)
    {
        return;
    }
    // Held from the start, so that a template the effect cannot use goes back to its pool with the effect.
    m_PooledAssetModule.OnLoad(asset);
    InitialLoadedAsset(asset->transform(), true);
}

void EffectObject::LoadAssetFinish(int id, const Ref<SceneObject>& instance)
{
    if (isDead)
    {
        return;
    }
    InitialLoadedAsset(instance->transform(), false);
}

// Configures the template completely (clock, time scale, parent, sorting, addons, movement) before
// Wakeup starts it, and only then runs the load callbacks, so that listeners meet a running
// template.
void EffectObject::InitialLoadedAsset(const Ref<Transform>& tr, bool spawnFromPool)
{
    // DestroyEffect or a callback below may drop the last outside reference to this effect; this
    // one keeps it alive until the method returns.
    const Ref<EffectObject> keep = self();
    effectAssetTransform = tr;
    const Ref<PmrEffectAssetBehaviour> behaviour = tr->GetComponent<PmrEffectAssetBehaviour>();
    if (!behaviour)
    {
        // The template ends with its effect: a pooled one is held by the asset module, which returns it.
        if (!spawnFromPool)
        {
            CloneUtility::DestorySceneObject(tr->sceneObject());
        }
        effectAssetTransform = nullptr;
        DestroyEffect();
        return;
    }
    m_ParticleSystemControllerModule.OnLoad(behaviour);
    if (!spawnFromPool)
    {
        // A template outside a pool never hears of its creation in one, so it gets that set-up here.
        behaviour->SetupOnce();
    }
    behaviour->SetPmrTime(localTime(), additivityAnimationSpeed);
    SetEffectTimeScale(behaviour);
    // Time spent loading counts against the life: a 3 s effect whose template arrives after 0.5 s
    // wakes with 2.5 s. An endless effect passes -1.
    float life = lifetime;
    GetEffectLifeTime(life);
    tr->SetParent(m_CahcedTransform, false);
    if (m_DistanceZScale > k_SmallestPositive)
    {
        behaviour->SetDistanceZScale(m_DistanceZScale);
    }
    if (spawnFromPool)
    {
        // Takes over the wrapper that the template itself reports, in place of the one stored by
        // SpawnAssetFinish. RecycleAssets later returns whichever is held here.
        m_PooledAssetModule.OnLoad(behaviour->pooledAsset());
    }
    if (!m_SortOrderModule.resetSort)
    {
        behaviour->SetRendererLayer(renderLayer);
    }
    else
    {
        behaviour->ResetSortInfo(m_SortOrderModule.sortLayerName, m_SortOrderModule.sortOrder, renderLayer);
    }
    behaviour->ResetRendererSorting();
    if (addonData)
    {
        // Moved out before the call, so the data is used for one template only and the field is
        // already empty while the addons are being enabled.
        const Ref<IAddonEnableData> data = std::move(addonData);
        addonData = nullptr;
        behaviour->EnableAddons(data);
    }
    // A movement can be attached while the template is still loading, so it is told now that there
    // is something to work with.
    if (const Ref<EffectMovementAbstract> movement = m_ActiveMovement)
    {
        movement->OnAssetLoaded();
    }
    behaviour->Wakeup(life, false);
    OnAssetLoadFinish(behaviour);
}

// The list is copied and cleared before the first call, so each listener runs once. A listener
// added from inside a callback is not run in this pass but stays registered.
void EffectObject::OnAssetLoadFinish(const Ref<PmrEffectAssetBehaviour>& behaviour)
{
    if (m_OnAssetLoadFinishAction.empty())
    {
        return;
    }
    const auto callbacks = m_OnAssetLoadFinishAction.listeners();
    m_OnAssetLoadFinishAction.Clear();
    const Ref<EffectObject> keep = self();
    for (const LoadFinishAction& callback : callbacks)
    {
        callback(keep, behaviour);
    }
}

void EffectObject::DestroyEffect()
{
    const Ref<EffectObject> keep = self();
    // Copied because a successful stop can end the effect and reset m_Handle to 0; the log needs
    // the number that was asked for.
    const int current = m_Handle;
    if (!EffectSystemLocator::effectManager()->StopEffect(current))
    {
        PmrDebug::LogError(Format("Effect is already Destroy {0}", current));
        OnDestroyEffect();
    }
}

// The callback must come first: DespawnSelf resets m_Handle to 0, and the callback is passed that
// handle.
void EffectObject::OnDestroyEffect()
{
    const Ref<EffectObject> keep = self();
    InvokeOnDestroyEffectAction();
    DespawnSelf();
}

void EffectObject::InvokeOnDestroyEffectAction()
{
    if (!onDestroyEffectAction)
    {
        return;
    }
    // Emptied before the call, so a callback that destroys the effect again does not get called a
    // second time.
    const DestroyAction action = std::move(onDestroyEffectAction);
    onDestroyEffectAction = nullptr;
    action(m_Handle);
}

// The holder goes back last. Once it is in the pool it can be handed out again, and its respawn
// clears isDead, so the reset and the template's return must be finished by then.
void EffectObject::DespawnSelf()
{
    if (isDead)
    {
        return;
    }
    ResetRuntimeMembers();
    RecycleAssets();
    RecycleSelf();
}

void EffectObject::ResetRuntimeMembers()
{
    if (isDead)
    {
        return;
    }
    // Set before anything is released, so calls that come back during the reset see a dead effect
    // and stop at their own isDead checks.
    isDead = true;
    m_LocalTime = nullptr;
    additivityTimeScale = 0.0f;
    additivityAnimationSpeed = 0.0f;
    m_EffectAssetTimeScale = 1.0f;
    // Cleaning reaches everyone who still holds this pointer. Clearing the use flag as well keeps
    // effectPtr() from making a new one for an effect that has ended.
    if (const Ref<EffectPtr> pointer = std::move(m_EffectPtr))
    {
        pointer->Clean();
    }
    m_EffectPtr = nullptr;
    m_HasEffectPtrUse = false;
    m_Handle = 0;
    m_SortOrderModule.Reset();
    addonData = nullptr;
    m_OnAssetLoadFinishAction.Clear();
    groupID.clear();
    userID.clear();
}

// A held pool wrapper decides the route, not the template component: a spawned template without
// the component still returns to its pool. Only a template outside a pool is destroyed.
void EffectObject::RecycleAssets()
{
    effectAssetTransform = nullptr;
    if (m_PooledAssetModule.hasPooledAsset())
    {
        TryRecycleToSpawnPool();
        return;
    }
    if (m_ParticleSystemControllerModule.m_HasRendererObject)
    {
        m_ParticleSystemControllerModule.DestorySceneObject();
    }
}

void EffectObject::DestoryEffectAssets()
{
    m_ParticleSystemControllerModule.DestorySceneObject();
}

// The component is forgotten first, so the effect no longer points at a template that its pool may
// hand to another effect.
void EffectObject::TryRecycleToSpawnPool()
{
    m_ParticleSystemControllerModule.Despawn();
    m_PooledAssetModule.Despawn();
}

// The link to the holder is weak, so when the holder is already gone there is nothing to return.
void EffectObject::RecycleSelf()
{
    if (const Ref<EffectObjectBehavoiur> holder = targetBehavoiur.Lock())
    {
        EffectSystemLocator::world()->GetEffectObjectPool()->Despawn(holder);
    }
}

// Movements are detached here, when the holder enters the pool, but their components stay in
// m_AttachedMovement for AddAttachMovement to enable again in a later use.
void EffectObject::OnDespawn()
{
    m_Handle = 0;
    m_OnAssetLoadFinishAction.Clear();
    DetachMovement();
    EffectSystemLocator::effectManager()->Detaching(m_CahcedTransform);
}

void EffectObject::OnRespawn()
{
    ResetMemberBeforeRespawn();
}

// Undoes the flags left by the previous use. The life time, clock and layer are not touched here;
// PrepareAssetLoad sets them for the next effect.
void EffectObject::ResetMemberBeforeRespawn()
{
    isDead = false;
    isAwaken = true;
    m_DistanceZScale = -1.0f;
    m_EffectPtr = nullptr;
    m_HasEffectPtrUse = true;
}

// The link back to the component is weak because the component owns this effect through its
// target; two strong references would keep each other alive.
void EffectObject::OnAwake(const Ref<EffectObjectBehavoiur>& holder)
{
    m_EffectPtr = nullptr;
    m_HasEffectPtrUse = true;
    m_CachedSceneObject = holder->sceneObject();
    m_CahcedTransform = holder->transform();
    targetBehavoiur = holder;
}

void EffectObject::OnDestroy()
{
    const Ref<EffectObject> keep = self();
    // The handler holds its owner: forgetting it here lets both go with the holder.
    if (const Ref<EffectMovementEventHandler> handler = std::move(m_MovementEventHandler))
    {
        m_MovementEventHandler = nullptr;
        handler->OnDetach();
    }
    // Handle 0 means the effect has already ended and the holder was merely idle, so its
    // destruction needs no report.
    if (m_Handle == 0)
    {
        return;
    }
    PmrDebug::LogError(Format("[OnDestroy] Effect should Destroy From Pool {0}", m_Handle));
    if (const Ref<IEffectManager> manager = EffectSystemLocator::effectManager())
    {
        manager->EffectObjectOnDestroy(m_Handle);
    }
    // Runs before the reset for the same reason as in OnDestroyEffect: the callback needs the
    // handle. The holder is not sent to its pool, as the engine is destroying it.
    InvokeOnDestroyEffectAction();
    ResetRuntimeMembers();
}

// Works once per use: isAwaken is cleared before the manager is called, so repeated or nested
// requests return at once. The next respawn arms it again.
void EffectObject::RequestSleep(bool detaching)
{
    if (!isAwaken)
    {
        return;
    }
    const Ref<EffectObject> keep = self();
    isAwaken = false;
    const Ref<IEffectManager> manager = EffectSystemLocator::effectManager();
    if (detaching)
    {
        manager->Detaching(m_CahcedTransform);
    }
    manager->FadeoutAndStopEffect(keep, -1.0f);
}

void EffectObject::OnMoveTimeout(Vector3 v)
{
    RequestSleep(true);
}

void EffectObject::DoDestroyAfterSleep(const Ref<PmrEffectAssetBehaviour>& which)
{
    DestroyEffect();
}

void EffectObject::Pause()
{
    if (const Ref<PmrEffectAssetBehaviour> behaviour = m_ParticleSystemControllerModule.m_EffectAssetBehaviour)
    {
        behaviour->Pause();
    }
}

void EffectObject::Resume()
{
    if (const Ref<PmrEffectAssetBehaviour> behaviour = m_ParticleSystemControllerModule.m_EffectAssetBehaviour)
    {
        behaviour->Resume();
    }
}

// The value is kept as well as passed on, so a scale set before the template arrives is applied by
// InitialLoadedAsset.
void EffectObject::SetDistanceZScale(float scale)
{
    m_DistanceZScale = scale;
    if (const Ref<PmrEffectAssetBehaviour> behaviour = m_ParticleSystemControllerModule.m_EffectAssetBehaviour)
    {
        behaviour->SetDistanceZScale(scale);
    }
}

// Compares with the last scale pushed and calls the template only on a change. A clock scale of 1
// plus an additive 0.5 gives 1.5; against a stored 1 that is pushed, and the next call with the
// same values does nothing.
void EffectObject::RefreshTimeScale()
{
    const Ref<PmrEffectAssetBehaviour> behaviour = m_ParticleSystemControllerModule.m_EffectAssetBehaviour;
    if (!behaviour)
    {
        return;
    }
    const float scale = localTime()->timeScale() + additivityTimeScale;
    if (!Maths::Approximately(scale, m_EffectAssetTimeScale))
    {
        SetEffectTimeScale(behaviour);
    }
}

void EffectObject::SetEffectTimeScale(const Ref<PmrEffectAssetBehaviour>& behaviour)
{
    m_EffectAssetTimeScale = localTime()->timeScale() + additivityTimeScale;
    behaviour->SetTimeScale(m_EffectAssetTimeScale);
}

bool EffectObject::TryGetDelayInactive(Ref<IEM_DelayInactiveSceneObject>& fadeoutComp) const
{
    fadeoutComp = nullptr;
    if (const Ref<PmrEffectAssetBehaviour> behaviour = m_ParticleSystemControllerModule.m_EffectAssetBehaviour)
    {
        fadeoutComp = behaviour->GetComponentInChildren<IEM_DelayInactiveSceneObject>(false);
    }
    return fadeoutComp != nullptr;
}

// Returns a reference to the member, which becomes empty when the effect ends. Copy the Ref to
// keep the pointer object beyond that and test it for validity.
const Ref<EffectPtr>& EffectObject::effectPtr()
{
    if (!m_EffectPtr && m_HasEffectPtrUse)
    {
        m_EffectPtr = New<EffectPtr>(self());
    }
    return m_EffectPtr;
}

const Ref<PmrEffectAssetBehaviour>& EffectObject::effectAssetBehaviour() const
{
    return m_ParticleSystemControllerModule.m_EffectAssetBehaviour;
}

void EffectObject::SetVisible(bool flag)
{
    m_CachedSceneObject->SetActive(flag);
}

void EffectObject::SetLocalScale(Vector3 scale)
{
    m_CahcedTransform->setLocalScale(scale);
}

void EffectObject::SetLocalRotZero()
{
    m_CahcedTransform->setLocalRotation(Quaternion::identity);
}

void EffectObject::SetSortOrder(std::string sortLayerName, int sortOrder)
{
    if (sortLayerName.empty())
    {
        return;
    }
    m_SortOrderModule.SetSortOrder(std::move(sortLayerName), sortOrder);
}

// An empty sort layer name rejects the whole request, so the render layer stays unchanged too.
void EffectObject::SetSortOrder(std::string sortLayerName, int sortOrder, int layer)
{
    if (sortLayerName.empty())
    {
        return;
    }
    m_SortOrderModule.SetSortOrder(std::move(sortLayerName), sortOrder);
    renderLayer = layer;
}

void EffectObject::SetAnimatorState(int animationId, bool trigger)
{
    const Ref<Animator> animator = m_CachedSceneObject->GetComponentInChildren<Animator>(false);
    if (!animator)
    {
        return;
    }
    // A hash of 0 means that the parameter is not set up, and it is skipped. The integer is
    // written before the trigger, so a transition started by the trigger already sees the new id.
    if (const int stateHash = EffectSystemLocator::animationStateHash(); stateHash != 0)
    {
        animator->SetInteger(stateHash, animationId);
    }
    if (const int triggerHash = EffectSystemLocator::animationStateTriggerHash(); trigger && triggerHash != 0)
    {
        animator->SetTrigger(triggerHash);
    }
}

void EffectObject::ResetUserData()
{
    groupID.clear();
    userID.clear();
}

// The list entry lets AddAttachMovement find this component again instead of adding a second one
// of the same type.
void EffectObject::AttachNewMovement(const Ref<EffectMovementAbstract>& movement)
{
    m_ActiveMovement = movement;
    movement->AwakeGameComponent();
    movement->setOwner(self());
    m_AttachedMovement.push_back(movement);
}

Ref<EffectMovementGenericBehaviour> EffectObject::GetEffectMovementGenericBehaviour()
{
    return AddAttachMovement<EffectMovementGenericBehaviour>();
}

bool EffectObject::StartConnectLineRenderer()
{
    const Ref<EffectMovementGenericBehaviour> generic = m_ActiveMovement.As<EffectMovementGenericBehaviour>();
    if (!generic)
    {
        return false;
    }
    if (const auto module = generic->activeModule().As<IEffectMovementBehaviourLineRendererModule>())
    {
        module->StartConnect();
    }
    return true;
}

bool EffectObject::StartDisconnectLineRenderer()
{
    const Ref<EffectMovementGenericBehaviour> generic = m_ActiveMovement.As<EffectMovementGenericBehaviour>();
    if (!generic)
    {
        return false;
    }
    if (const auto module = generic->activeModule().As<IEffectMovementBehaviourLineRendererModule>())
    {
        module->StartDisconnect();
    }
    return true;
}

void EffectObject::DetachMovement()
{
    // Taken out of the member before it is disabled, so code that runs during the disable sees no
    // active movement.
    if (const Ref<EffectMovementAbstract> movement = std::move(m_ActiveMovement))
    {
        m_ActiveMovement = nullptr;
        movement->DisableGameComponent();
    }
    // The handler goes with this use, so that an event of an earlier movement cannot end the next effect.
    if (const Ref<EffectMovementEventHandler> handler = std::move(m_MovementEventHandler))
    {
        m_MovementEventHandler = nullptr;
        handler->OnDetach();
    }
}

// The handler and this effect refer to each other, so it lives until DetachMovement or OnDestroy
// breaks the link; a later call then makes a fresh one.
const Ref<EffectMovementEventHandler>& EffectObject::movementEventHandler()
{
    if (!m_MovementEventHandler)
    {
        m_MovementEventHandler = EffectSystemLocator::world()->CreateMovementEventHandler(self());
    }
    return m_MovementEventHandler;
}

// EffectObjectBehavoiur

void EffectObjectBehavoiur::OnDespawn()
{
    target->OnDespawn();
}

void EffectObjectBehavoiur::OnRespawn()
{
    target->ResetMemberBeforeRespawn();
}

void EffectObjectBehavoiur::OnDestroy()
{
    // The target may be unset if the holder is destroyed before an effect was tied to it. The
    // local reference keeps the effect alive during its own clean-up.
    if (const Ref<EffectObject> effect = target)
    {
        effect->OnDestroy();
    }
}

} // namespace Palomir::EffectSystem
