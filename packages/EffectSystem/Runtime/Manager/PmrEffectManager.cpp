/*
 * Plays effects under increasing handles and stops them at once, by group or after a delay. A play
 * takes a holder from the pool, enters it in the live table and starts a template load; the load's
 * callback finds the effect again by handle, because it may have ended meanwhile. Delayed stops
 * wait in parallel arrays that OnUpdate() polls at an interval. Stopping can run callbacks that
 * call back into the manager, so StopEffect() clears the tables before it tells the effect, and
 * group stops work from a collected list of handles.
 */
#include "EffectSystem/Runtime/Manager/PmrEffectManager.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Pools/TempList.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"
#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransformUtility.h"
#include "Engine/Frame/Time.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"
#include "PoolSystem/Runtime/Loading/AssetSceneObjectInstantiateProcessor.h"

#include <limits>

namespace Palomir::EffectSystem
{

namespace
{

constexpr int k_EffectObjectPoolId = 0;
// The smallest float above zero, so `delay < k_SmallestPositive` holds for zero and negative
// delays.
constexpr float k_SmallestPositive = std::numeric_limits<float>::denorm_min();
constexpr int k_AllLevels = static_cast<int>(LODFlagMask::All);

/// Whether an effect with the mask plays at the level: a negative level always does, as does every level under All.
bool PassesLOD(int level, LODFlagMask mask)
{
    const auto flag = static_cast<std::uint32_t>(mask);
    // Bit n of the mask stands for level n: a mask of 5 lets levels 0 and 2 play but not 1.
    // Masking the level with 31 keeps the shift within the width of the type, so level 32 tests
    // bit 0 again.
    return level < 0 || flag == k_AllLevels || ((flag >> (static_cast<std::uint32_t>(level) & 31u)) & 1u) != 0;
}

void SetLocalPose(Transform& transform, Vector3 localPos, Quaternion localRot)
{
    transform.setLocalPosition(localPos);
    transform.setLocalRotation(localRot);
}

/// Whether an effect can still be handed back: the holder pool is alive and, for a pooled template, so is its spawn
/// pool with the place the template goes back to.
bool CanGoBack(const EffectObject& effect, bool hasHolderPool)
{
    if (!hasHolderPool)
    {
        return false;
    }
    const Ref<PooledAsset>& asset = effect.pooledAssetModule().m_PooledAsset;
    // With no pooled template to return, the holder pool is all that matters.
    if (!asset)
    {
        return true;
    }
    const Ref<ISpawnPool> pool = asset->SpawnPool();
    return pool && asset->transform() && (pool->dontReparent() || pool->spawnPoolRoot());
}

} // namespace

/// The user data of one template load: which handle of which manager it is for. Records are pooled process-wide.
class EffectLoadCallbackData final : public virtual Object
{
public:
    int handle = 0;
    // Weak, so a load under way does not keep its manager alive. If the manager is gone when the
    // load ends, Take() answers null and the callback gets rid of the template.
    Weak<PmrEffectManagerAbstract> target;

    static std::vector<Ref<EffectLoadCallbackData>>& s_Pool()
    {
        return Immortal<std::vector<Ref<EffectLoadCallbackData>>, EffectLoadCallbackData>();
    }

    static Ref<EffectLoadCallbackData> Get(int handle, const Ref<PmrEffectManagerAbstract>& manager)
    {
        std::vector<Ref<EffectLoadCallbackData>>& pool = s_Pool();
        Ref<EffectLoadCallbackData> record;
        if (pool.empty())
        {
            record = New<EffectLoadCallbackData>();
        }
        else
        {
            record = std::move(pool.back());
            pool.pop_back();
        }
        record->handle = handle;
        record->target = manager;
        return record;
    }

    /// Answers the manager and the handle, and returns the record to the pool.
    static Ref<PmrEffectManagerAbstract> Take(const Value& userData, int& handle)
    {
        // User data that is no such record gives handle 0 and no manager, which the callbacks
        // treat like an effect that has ended.
        const Ref<EffectLoadCallbackData> record = userData.object().As<EffectLoadCallbackData>();
        if (!record)
        {
            handle = 0;
            return nullptr;
        }
        handle = record->handle;
        // Locked before the link is cleared below.
        Ref<PmrEffectManagerAbstract> manager = record->target.Lock();
        record->handle = 0;
        record->target = nullptr;
        // From here the record may serve another load, so a callback calls Take() once and does
        // not read the user data again.
        s_Pool().push_back(record);
        return manager;
    }
};

/// The two load callbacks, made once: they find their manager and handle in the user data.
struct EffectLoadCallbacks
{
    static void OnSpawnPoolLoaded(const Ref<PooledAsset>& asset, const Value& userData)
    {
        int handle = 0;
        const Ref<PmrEffectManagerAbstract> manager = EffectLoadCallbackData::Take(userData, handle);
        // The handle decides whether the template is still wanted. If effect 12 stopped during its
        // load and its holder now plays effect 15, the look-up of 12 finds nothing and the
        // template is despawned instead of landing on effect 15.
        const Ref<EffectObject> effect = manager ? manager->m_EffectObjects.Find(handle) : nullptr;
        if (effect && asset)
        {
            effect->SpawnAssetFinish(handle, asset);
        }
        else if (effect)
        {
            // The load brought no template, so the effect is ended rather than left live and
            // empty.
            effect->DestroyEffect();
        }
        else if (asset)
        {
            // The effect stopped while its template was loading.
            asset->Despawn();
        }
    }

    // The counterpart of OnSpawnPoolLoaded() for templates made outside a spawn pool: one that
    // nobody waits for is destroyed, as there is no pool to return it to.
    static void OnInstantiated(const Ref<SceneObject>& instance, const Value& userData)
    {
        int handle = 0;
        const Ref<PmrEffectManagerAbstract> manager = EffectLoadCallbackData::Take(userData, handle);
        const Ref<EffectObject> effect = manager ? manager->m_EffectObjects.Find(handle) : nullptr;
        if (effect && instance)
        {
            effect->LoadAssetFinish(handle, instance);
        }
        else if (effect)
        {
            effect->DestroyEffect();
        }
        else if (instance)
        {
            CloneUtility::DestorySceneObject(instance);
        }
    }

    static const LoadSpawnPoolCallback& spawnPoolCallback()
    {
        static const LoadSpawnPoolCallback callback(
            [](const Ref<PooledAsset>& asset, const Value& userData) { OnSpawnPoolLoaded(asset, userData); });
        return callback;
    }

    static const InstantiateSceneObjectCallback& instantiateCallback()
    {
        static const InstantiateSceneObjectCallback callback(
            [](const Ref<SceneObject>& instance, const Value& userData) { OnInstantiated(instance, userData); });
        return callback;
    }
};

PmrEffectManagerAbstract::PmrEffectManagerAbstract() = default;

// Playing

Ref<IEffectInfo> PmrEffectManagerAbstract::AllocEffectObject(const Ref<IPmrPlayEffectParameter>& request,
                                                             Ref<EffectObject>& effect)
{
    // Cleared first, so each refusal below leaves the caller with null. Nothing is allocated until
    // the info, the level of detail and the path have passed, so a refused request uses up neither
    // a holder nor a handle.
    effect = nullptr;
    Ref<IEffectInfo> info = request->effectInfo();
    if (!info)
    {
        return nullptr;
    }
    const int level = request->LODLevel();
    if (!PassesLOD(level, info->LODFlag()))
    {
        return nullptr;
    }
    const std::string& path = info->GetAssetPathLOD(level);
    if (path.empty())
    {
        return nullptr;
    }
    effect = AllocEffectObject_Impl(k_EffectObjectPoolId);
    // Assigned into the texts' own storage, which a reused holder has already.
    effect->assetName.assign(path);
    // A group named by the request wins over the info's default: "boss" over "common" gives
    // "boss".
    if (const std::string& group = request->groupID(); !group.empty())
    {
        effect->groupID.assign(group);
    }
    else if (const std::string& defaultGroup = info->GetGroupName(); !defaultGroup.empty())
    {
        effect->groupID.assign(defaultGroup);
    }
    return info;
}

Ref<EffectObject> PmrEffectManagerAbstract::AllocEffectObject_Impl(int id)
{
    const Ref<TransformIntKeyPool> pool = EffectSystemLocator::world()->GetEffectObjectPool();
    const Ref<EffectObjectBehavoiur> holder =
        pool->Spawn<EffectObjectBehavoiur>(id, Bind(this, &PmrEffectManagerAbstract::CreateHolder));
    // Taken once the holder is out: waking it may play other effects, whose handles must come first, since the live
    // table keeps handle order.
    const int handle = ++m_EffectGlobalHandle;
    Ref<EffectObject> effect = holder->target;
    // A reused holder may still carry the user ID of its last effect, and FindEffectByUserID()
    // would then match it.
    effect->userID.clear();
    effect->setHandle(handle);
    // Entered before any load starts, since a template that arrives within the load call is
    // matched through this table.
    m_EffectObjects.Add(handle, effect);
    return effect;
}

Ref<EffectObjectBehavoiur> PmrEffectManagerAbstract::NewEffectObject(int id)
{
    const Ref<SceneObject> holderObject = SceneObject::Create();
    holderObject->transform()->SetParent(m_ThisTransform);
    const Ref<EffectObjectBehavoiur> holder = holderObject->AddComponent<EffectObjectBehavoiur>();
    const Ref<EffectObject> effect = New<EffectObject>();
    // AllocEffectObject_Impl() reads the effect back from this field, both for new holders and for
    // reused ones.
    holder->target = effect;
    effect->OnAwake(holder);
    return holder;
}

// Starts the template load of an effect that is already live. The result says that the load was
// requested, not that it succeeded; a failed load ends the effect later, in the callback.
bool PmrEffectManagerAbstract::PlayEffect_Impl(const Ref<EffectObject>& effect,
                                               const Ref<IPmrPlayEffectParameter>& request)
{
    const Ref<IEffectInfo> info = request->effectInfo();
    // Must come before the load call, because the pool may answer within it and the callback then
    // finishes the effect at once.
    effect->PrepareAssetLoad(info, request);
    const Ref<EffectLoadCallbackData> record = EffectLoadCallbackData::Get(effect->handle(), this);
    // The asset loaded is always the main path: the level's path only decides whether the effect plays.
    if (request->loadFromPool())
    {
        AssetPoolLoader::SpawnSceneObject(request->spawnPoolName(), info->GetAssetPath(),
                                          EffectLoadCallbacks::spawnPoolCallback(), Value(record), request->priority());
    }
    else
    {
        AssetSceneObjectInstantiateProcessor::InstantiateSceneObjectAsync(
            info->GetAssetPath(), EffectLoadCallbacks::instantiateCallback(), Value(record), request->priority());
    }
    return true;
}

bool PmrEffectManagerAbstract::PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request)
{
    Ref<Transform> holder;
    return PlayToPlace(effect, request, holder);
}

// The common part of the PlayEffect() overloads that allocate: it allocates, starts the load and
// hands out the holder to place. True with a null holder means that the effect has already ended
// within the call, so callers test the holder apart from the result.
bool PmrEffectManagerAbstract::PlayToPlace(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                                           Ref<Transform>& holder)
{
    Ref<EffectObject> allocated;
    effect = nullptr;
    holder = nullptr;
    if (!AllocEffectObject(request, allocated))
    {
        return false;
    }
    effect = allocated;
    // Kept from before the load, because an effect that ends within it loses its handle and may
    // even come back under a new one.
    const int handle = allocated->handle();
    const bool played = PlayEffect_Impl(allocated, request);
    // A template that arrives within the call may end the effect at once (a pool that spawns without waiting): its
    // holder is back in the holder pool, or serves another effect, and must not be moved.
    if (m_EffectObjects.Find(handle) == allocated)
    {
        holder = allocated->cachedTransform();
    }
    return played;
}

bool PmrEffectManagerAbstract::PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                                          Vector3 localPos)
{
    Ref<Transform> holder;
    if (!PlayToPlace(effect, request, holder))
    {
        return false;
    }
    // The effect may have been played and ended already; the call still counts as played, but
    // there is nothing to move.
    if (holder)
    {
        holder->setLocalPosition(localPos);
    }
    return true;
}

bool PmrEffectManagerAbstract::PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                                          Vector3 localPos, Quaternion localRot)
{
    Ref<Transform> holder;
    if (!PlayToPlace(effect, request, holder))
    {
        return false;
    }
    if (holder)
    {
        SetLocalPose(*holder, localPos, localRot);
    }
    return true;
}

bool PmrEffectManagerAbstract::PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                                          Vector3 localPos, Quaternion localRot, Vector3 localScale)
{
    Ref<Transform> holder;
    if (!PlayToPlace(effect, request, holder))
    {
        return false;
    }
    if (holder)
    {
        SetLocalPose(*holder, localPos, localRot);
        holder->setLocalScale(localScale);
    }
    return true;
}

bool PmrEffectManagerAbstract::PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                                          const Ref<Transform>& parent, bool worldPositionStays)
{
    // The pose is given as zero and identity, so the effect sits at the parent's origin whatever
    // place it had before.
    return PlayEffect(effect, request, parent, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity, worldPositionStays);
}

bool PmrEffectManagerAbstract::PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                                          const Ref<Transform>& parent, Vector3 localPos, Quaternion localRot,
                                          bool worldPositionStays)
{
    Ref<Transform> holder;
    if (!PlayToPlace(effect, request, holder))
    {
        return false;
    }
    if (holder)
    {
        // Parented first: the pose set next is local to the new parent and replaces the position
        // and rotation that worldPositionStays may have kept.
        holder->SetParent(parent, worldPositionStays);
        SetLocalPose(*holder, localPos, localRot);
    }
    return true;
}

bool PmrEffectManagerAbstract::PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                                          const Ref<Transform>& parent, Vector3 localPos, Quaternion localRot,
                                          Vector3 localScale, bool worldPositionStays)
{
    Ref<Transform> holder;
    if (!PlayToPlace(effect, request, holder))
    {
        return false;
    }
    if (holder)
    {
        holder->SetParent(parent, worldPositionStays);
        SetLocalPose(*holder, localPos, localRot);
        // With the scale written as well, nothing that the parenting kept remains in the final
        // local pose.
        holder->setLocalScale(localScale);
    }
    return true;
}

// For callers that took the effect from AllocEffectObject() themselves, so that they can set it up
// before its load begins.
bool PmrEffectManagerAbstract::PlayEffect(const Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request)
{
    // An effect stopped since its allocation has no handle, and its holder may serve another effect by now.
    if (m_EffectObjects.Find(effect->handle()) != effect)
    {
        return false;
    }
    return PlayEffect_Impl(effect, request);
}

Ref<EffectObject> PmrEffectManagerAbstract::PlayUIEffect(const Ref<IPmrPlayEffectParameter>& request,
                                                         const Ref<Transform>& parent, bool isWorldPosStays)
{
    Ref<EffectObject> effect;
    Ref<Transform> holder;
    if (!PlayToPlace(effect, request, holder))
    {
        return nullptr;
    }
    if (holder)
    {
        holder->SetParent(parent, isWorldPosStays);
        // Written after the parenting, so the effect sits at the parent's origin even when
        // isWorldPosStays is true; its rotation and scale stay as the parenting left them.
        holder->setLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    }
    return effect;
}

Ref<EffectObject> PmrEffectManagerAbstract::PlayUIEffectEx(const Ref<IPmrPlayEffectParameter>& request,
                                                           const Ref<Transform>& parent, const Ref<Canvas>& canvas)
{
    // Checked before anything is allocated, so a parent that is no rectangle or a missing canvas leaves no live
    // effect behind.
    const Ref<RectTransform> rect = parent.Cast<RectTransform>();
    const Vector3 parentPosition = rect->position();
    const Ref<Camera> canvasCamera = canvas->worldCamera;
    Ref<EffectObject> effect;
    if (!AllocEffectObject(request, effect))
    {
        return nullptr;
    }
    const int handle = effect->handle();
    // Set between allocation and load, so that it is in place if the template arrives within
    // PlayEffect_Impl(). PlayToPlace() leaves no room for this step, which is why its parts are
    // called separately here.
    effect->SetSortOrder(canvas->sortingLayerName, canvas->sortingOrder, request->layer());
    PlayEffect_Impl(effect, request);
    if (m_EffectObjects.Find(handle) != effect)
    {
        return effect; // Ended within the call; its holder is not ours to place.
    }
    // The parent's position goes to the screen through the canvas camera and back onto the
    // parent's rectangle through the main UI camera, which need not be the same camera.
    const Vector2 screenPoint = RectTransformUtility::WorldToScreenPoint(canvasCamera.Get(), parentPosition);
    const Ref<Camera> uiCamera = PmrGameFrame::mainUICamera();
    Vector3 worldPoint;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, uiCamera.Get(), worldPoint);
    const Ref<Transform> holder = effect->cachedTransform();
    holder->SetParent(parent, true);
    // A world position, so it is set after the parenting.
    holder->setPosition(worldPoint);
    // Parenting with the world pose kept can leave a scale that makes up for the parent's, so it
    // is set back to one.
    holder->setLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    return effect;
}

void PmrEffectManagerAbstract::AttachEffect(const Ref<EffectObject>& effect, const Ref<SceneObject>& go,
                                            Vector3 position, std::string_view hardPointName)
{
    if (!go)
    {
        return;
    }
    const Ref<Transform> holder = effect->cachedTransform();
    // A zero position means that none was given, and the holder stays where it is.
    if (position.x != 0.0f || position.y != 0.0f || position.z != 0.0f)
    {
        holder->setPosition(position);
    }
    // An empty name attaches to the object itself. A name that is not found leaves the holder
    // under its old parent, though a given position has been applied by then.
    const Ref<Transform> attachPoint = hardPointName.empty() ? go->transform() : go->transform()->Find(hardPointName);
    if (!attachPoint)
    {
        return;
    }
    // The world place is not kept, so the holder's local values become an offset from the attach
    // point. With the old parent unmoved at the origin, a position of (0, 2, 0) ends two units
    // along the attach point's own y axis.
    holder->SetParent(attachPoint, false);
}

bool PmrEffectManagerAbstract::SpawnAndAttachEffect(const Ref<IPmrPlayEffectParameter>& request,
                                                    const Ref<SceneObject>& parentNode, Vector3 position,
                                                    std::string_view hardPointName, Ref<EffectObject>& effect)
{
    // Written into the caller's request, which keeps this layer after the call. parentNode has to
    // be set, because it is read here before AttachEffect() tests it.
    request->setLayer(parentNode->layer());
    Ref<Transform> holder;
    if (!PlayToPlace(effect, request, holder))
    {
        return false;
    }
    if (holder)
    {
        AttachEffect(effect, parentNode, position, hardPointName);
    }
    return true;
}

// Stopping and finding

bool PmrEffectManagerAbstract::StopEffect(int handle)
{
    const Ref<EffectObject> effect = m_EffectObjects.Find(handle);
    if (!effect)
    {
        return false;
    }
    // Holds the manager through the call, because an end callback may drop the last other
    // reference to it.
    const Ref<IEffectManager> keep = self();
    // Out of the live table and the delay list before the effect is told: a callback that stops
    // the same handle again gets false instead of ending the effect twice.
    m_EffectObjects.Remove(handle);
    RemoveDelayDestroy(handle);
    effect->OnDestroyEffect();
    return true;
}

void PmrEffectManagerAbstract::StopEffect(const std::vector<int>& handles)
{
    if (handles.empty())
    {
        return;
    }
    // Walked over a copy: a stop's callback may edit the caller's list, or end the object that holds it.
    std::vector<int> stopping = ListPool<int>::Get();
    // Copied in reverse, so handles 3, 5, 8 are stopped as 8, 5, 3.
    stopping.assign(handles.rbegin(), handles.rend());
    StopEach(stopping);
}

void PmrEffectManagerAbstract::StopEffect(const OrderedMap<int, Ref<IEffectObject>>& effects)
{
    if (effects.empty())
    {
        return;
    }
    std::vector<int> stopping = ListPool<int>::Get();
    for (const auto& [key, effect] : effects)
    {
        // Null entries are skipped. The handle comes from the effect itself, as the map's keys
        // need not be handles.
        if (effect)
        {
            stopping.push_back(effect->handle());
        }
    }
    StopEach(stopping);
}

// Stops the handles in order and gives the list back to the pool, so the caller must not use it
// afterwards. A handle that an earlier callback has already stopped is no longer found and is
// passed over.
void PmrEffectManagerAbstract::StopEach(std::vector<int>& handles)
{
    const Ref<IEffectManager> keep = self();
    for (const int handle : handles)
    {
        StopEffect(handle);
    }
    ListPool<int>::Release(std::move(handles));
}

void PmrEffectManagerAbstract::StopEffectByGroupID(std::string_view groupID)
{
    // An empty ID would otherwise match the effects that have no group.
    if (groupID.empty())
    {
        return;
    }
    std::vector<int> handles = ListPool<int>::Get();
    // Collected first, because a stop removes entries from the table that this walk goes through.
    m_EffectObjects.ForEach([&](int handle, const Ref<EffectObject>& effect) {
        if (effect->groupID == groupID)
        {
            handles.push_back(handle);
        }
    });
    StopEach(handles);
}

void PmrEffectManagerAbstract::StopAllEffect()
{
    const Ref<IEffectManager> keep = self();
    // A separate list that holds the effects themselves, since ending them can change the live
    // table.
    std::vector<Ref<EffectObject>> effects;
    m_EffectObjects.ForEach([&](int, const Ref<EffectObject>& effect) {
        // Effects whose scene object is gone are not ended one by one; they just drop out when the
        // table is cleared.
        if (effect->cachedSceneObject())
        {
            effects.push_back(effect);
        }
    });
    for (const Ref<EffectObject>& effect : effects)
    {
        effect->DestroyEffect();
    }
    m_EffectObjects.Clear();
    // The arrays, the index and the counters describe one list and are reset together. A running
    // poll notices the empty arrays and ends its walk.
    m_DelayDestroyEffectObjects.clear();
    m_DelayStarts.clear();
    m_DelayDelays.clear();
    m_DelayClocks.clear();
    m_DelayDestroyIndex.clear();
    m_DelayDestroyHoles = 0;
    m_DelayDestroyDropped = 0;
    m_OwnClockEntries = 0;
}

bool PmrEffectManagerAbstract::StopEffectInDelayDestroyUpdate(int handle, const Ref<EffectObject>& effect)
{
    const Ref<IEffectManager> keep = self();
    // Unlike StopEffect(), this leaves the delay list alone: the poll has already turned the entry
    // into a hole and erased its index.
    m_EffectObjects.Remove(handle);
    effect->OnDestroyEffect();
    return true;
}

// Just forgets the handle in both tables; unlike StopEffect() it does not tell the effect that it
// ends.
void PmrEffectManagerAbstract::EffectObjectOnDestroy(int handle)
{
    m_EffectObjects.Remove(handle);
    RemoveDelayDestroy(handle);
}

bool PmrEffectManagerAbstract::FadeoutAndStopEffect(int handle, float fadeoutDelay)
{
    const Ref<EffectObject> effect = m_EffectObjects.Find(handle);
    return effect ? FadeoutAndStopEffect(effect, fadeoutDelay) : false;
}

bool PmrEffectManagerAbstract::FadeoutAndStopEffect(const Ref<EffectObject>& effect, float fadeoutDelay)
{
    // Without a renderer object there is nothing to fade, so the effect is stopped at once,
    // whatever the delay.
    if (effect->hasRendererObject())
    {
        float delay = fadeoutDelay;
        // A zero or negative request falls back to the delay of the effect's info. If that is not
        // positive either, the effect stops at once.
        if (delay < k_SmallestPositive && effect->effectInfo)
        {
            delay = effect->effectInfo->fadeoutDelay();
        }
        if (delay > 0.0f)
        {
            Ref<IEM_DelayInactiveSceneObject> fadeout;
            if (effect->TryGetDelayInactive(fadeout))
            {
                fadeout->DelayInactive();
            }
            // Due the delay after this request: the entry measures from the life start, so it adds the age now.
            const float age = effect->localTime()->time() - effect->lifeStartTime;
            // For a life start of 10 and a half-second fade requested at 12, the age is 2 and the
            // entry gets 2.5, so it is due after 12.5.
            AddDelayDestroy(effect, age + delay);
            return true;
        }
    }
    StopEffect(effect->handle());
    return true;
}

void PmrEffectManagerAbstract::SetEffectLifetime(const Ref<EffectObject>& effect, float delay)
{
    // The delay counts from the effect's life start, not from this call: 3 seconds given at an age
    // of 2 leave one. It replaces an earlier lifetime or a pending fade-out, as a handle has one
    // entry.
    AddDelayDestroy(effect, delay);
}

void PmrEffectManagerAbstract::SleepEffect(int handle)
{
    if (const Ref<EffectObject> effect = m_EffectObjects.Find(handle))
    {
        effect->RequestSleep(true);
    }
}

void PmrEffectManagerAbstract::SleepEffect(int handle, const Ref<Transform>& parentNode)
{
    if (const Ref<EffectObject> effect = m_EffectObjects.Find(handle))
    {
        // Moved with its world pose kept, before the effect is asked to sleep.
        effect->cachedTransform()->SetParent(parentNode, true);
        effect->RequestSleep(true);
    }
}

void PmrEffectManagerAbstract::Detaching(const Ref<Transform>& transform)
{
    // Under the manager's transform the object no longer follows its former parent; its world pose
    // is kept.
    transform->SetParent(m_ThisTransform, true);
}

bool PmrEffectManagerAbstract::FindEffect(int handle, Ref<EffectObject>& effect) const
{
    effect = m_EffectObjects.Find(handle);
    return effect != nullptr;
}

bool PmrEffectManagerAbstract::FindEffectByUserID(std::string_view userID, Ref<EffectObject>& effect) const
{
    effect = nullptr;
    m_EffectObjects.ForEach([&](int, const Ref<EffectObject>& candidate) {
        // ForEach() visits every effect, so the test for null keeps the first match, which is the
        // one with the lowest handle. An empty ID matches an effect that was given none.
        if (!effect && candidate->userID == userID)
        {
            effect = candidate;
        }
    });
    return effect != nullptr;
}

bool PmrEffectManagerAbstract::FindEffectByUserID(const Ref<IPmrObject>& cc, std::string_view guid, int index,
                                                  Ref<EffectObject>& effect) const
{
    return FindEffectByUserID(EffectSystemLocator::GenerateUserID(cc, guid, index), effect);
}

void PmrEffectManagerAbstract::SetEffectGroupID(int handle, std::string groupID)
{
    // An empty ID is ignored, so a group can be changed here but not taken away.
    if (groupID.empty())
    {
        return;
    }
    if (const Ref<EffectObject> effect = m_EffectObjects.Find(handle))
    {
        effect->groupID = std::move(groupID);
    }
}

// Time scale

void PmrEffectManagerAbstract::RefreshTimeScale()
{
    m_EffectObjects.ForEach([](int, const Ref<EffectObject>& effect) { effect->RefreshTimeScale(); });
    for (const DelayDestroyEffectObject& entry : m_DelayDestroyEffectObjects)
    {
        // Holes have no target and must be passed over before it is used.
        if (entry.m_Handle != 0)
        {
            entry.m_Target->RefreshTimeScale();
        }
    }
}

void PmrEffectManagerAbstract::RefreshTimeScale(const std::vector<int>& handles)
{
    for (const int handle : handles)
    {
        if (const Ref<EffectObject> effect = m_EffectObjects.Find(handle))
        {
            effect->RefreshTimeScale();
        }
    }
}

void PmrEffectManagerAbstract::ToStringBuilder(std::string& builder) const
{
    builder += "GameEffectMgrs.effList\n";
    m_EffectObjects.ForEach([&](int handle, const Ref<EffectObject>& effect) {
        static const std::string none;
        // Effects without an info are still listed, with an empty path.
        const std::string& path = effect->effectInfo ? effect->effectInfo->GetAssetPath() : none;
        builder += Format("\t{0} : {1}\n", handle, path);
    });
}

// Lifecycle

void PmrEffectManagerAbstract::OnUpdate()
{
    m_DelayStopUpdateTimePass += Time::deltaTime();
    if (m_DelayStopUpdateTimePass < k_DelayStopUpdateInterval)
    {
        return;
    }
    // The excess is dropped, not carried over. Were the interval 0.1 and each frame 0.03, the poll
    // would run on the fourth frame, at 0.12, and count from zero again. A delayed stop can
    // therefore come later than its due time by an interval and part of a frame.
    m_DelayStopUpdateTimePass = 0.0f;
    PollDelayDestroy();
}

void PmrEffectManagerAbstract::OnDestroy()
{
    // At quit the scene may destroy the holder pool or a spawn pool before the owner of this manager, in whatever order
    // it lists them. An effect that can no longer go back is taken out and told it ends, and the pools are left alone:
    // the end of the scene takes its holder and template with it.
    const Ref<IEffectManager> keep = self();
    const Ref<IEffectWorld> world = EffectSystemLocator::world();
    // The world itself may be gone by now, and that counts as having no holder pool.
    const bool hasHolderPool = world && world->GetEffectObjectPool();
    std::vector<Ref<EffectObject>> stranded;
    m_EffectObjects.ForEach([&](int, const Ref<EffectObject>& effect) {
        if (effect && effect->cachedSceneObject() && !CanGoBack(*effect, hasHolderPool))
        {
            stranded.push_back(effect);
        }
    });
    // All are taken out before any is told, so that an end callback that stops another stranded effect finds it gone
    // rather than sending it back to a destroyed pool.
    for (const Ref<EffectObject>& effect : stranded)
    {
        m_EffectObjects.Remove(effect->handle());
        RemoveDelayDestroy(effect->handle());
    }
    for (const Ref<EffectObject>& effect : stranded)
    {
        effect->InvokeOnDestroyEffectAction();
    }
    // The remaining effects can still go back to their pools and end in the usual way.
    StopAllEffect();
}

// Delay-destroy list

void PmrEffectManagerAbstract::SetDelayEntry(std::size_t place, const EffectObject& effect, float delay)
{
    const IPmrTime* clock = &effect.clock();
    const IPmrTime* engine = EffectObject::EngineClock().Get();
    // m_OwnClockEntries counts the entries that do not run on the engine clock. The old clock is
    // taken off before the new one is added, so an entry that moves from its own clock to the
    // engine's lowers the count by one. A null clock marks a new place, which has not been
    // counted.
    if (m_DelayClocks[place] != nullptr && m_DelayClocks[place] != engine)
    {
        --m_OwnClockEntries;
    }
    if (clock != engine)
    {
        ++m_OwnClockEntries;
    }
    m_DelayStarts[place] = effect.lifeStartTime;
    m_DelayDelays[place] = delay;
    // Just a pointer is kept, so an effect that gets another clock has to pass through here again.
    m_DelayClocks[place] = clock;
}

// Turns a place into a hole without moving the entries behind it, which lets the poll do so in the
// middle of its walk. The handle stays in m_DelayDestroyIndex unless the caller erases it, as both
// callers do first.
void PmrEffectManagerAbstract::ClearDelayEntry(std::size_t place)
{
    if (m_DelayClocks[place] != nullptr && m_DelayClocks[place] != EffectObject::EngineClock().Get())
    {
        --m_OwnClockEntries;
    }
    m_DelayStarts[place] = 0.0f;
    // No elapsed time exceeds infinity, so the scan in AnyDelayMayBeDue() needs no test for holes.
    m_DelayDelays[place] = std::numeric_limits<float>::infinity();
    m_DelayClocks[place] = nullptr;
    DelayDestroyEffectObject& entry = m_DelayDestroyEffectObjects[place];
    entry.m_Handle = 0;
    entry.m_Target = nullptr;
    entry.m_EffectManager = nullptr;
    ++m_DelayDestroyHoles;
}

void PmrEffectManagerAbstract::AddDelayDestroy(const Ref<EffectObject>& effect, float delay)
{
    const int handle = effect->handle();
    if (m_EffectObjects.Find(handle) != effect)
    {
        return; // Not live here: its poll would end whatever its holder serves then.
    }
    DelayDestroyEffectObject entry{delay, handle, effect, Weak<IEffectManager>(self())};
    std::size_t place = m_DelayDestroyEffectObjects.size();
    if (const std::size_t* found = m_DelayDestroyIndex.Find(handle))
    {
        // Stored places include the entries dropped from the front so far, and subtracting that
        // count gives the place in the arrays.
        place = *found - m_DelayDestroyDropped;
        m_DelayDestroyEffectObjects[place] = std::move(entry);
    }
    else
    {
        // With 4 entries dropped so far, an entry at place 2 is stored as 6. Dropping more from
        // the front then changes the counter alone and not each stored place.
        m_DelayDestroyIndex.insert_or_assign(handle, place + m_DelayDestroyDropped);
        m_DelayDestroyEffectObjects.push_back(std::move(entry));
        // The three arrays grow with the entry list, so one place fits all four. The null clock
        // tells SetDelayEntry() that there is no old clock to take off the count.
        m_DelayStarts.push_back(0.0f);
        m_DelayDelays.push_back(0.0f);
        m_DelayClocks.push_back(nullptr);
    }
    SetDelayEntry(place, *effect, delay);
}

// Keeps the delay and takes the new start: with a delay of 3, moving the start from 10 to 12 moves
// the due time from 13 to 15. Effects without an entry are ignored.
void PmrEffectManagerAbstract::OnEffectLifeStartChanged(const Ref<EffectObject>& effect)
{
    if (const std::size_t* found = m_DelayDestroyIndex.Find(effect->handle()))
    {
        const std::size_t place = *found - m_DelayDestroyDropped;
        SetDelayEntry(place, *effect, m_DelayDestroyEffectObjects[place].m_Delay);
    }
}

void PmrEffectManagerAbstract::RemoveDelayDestroy(int handle)
{
    const std::size_t* found = m_DelayDestroyIndex.Find(handle);
    if (found == nullptr)
    {
        return;
    }
    const std::size_t place = *found - m_DelayDestroyDropped;
    m_DelayDestroyIndex.erase(handle);
    // Dropped after the entry is a hole, since the effect's end may come back here.
    const Ref<EffectObject> target = m_DelayDestroyEffectObjects[place].m_Target;
    ClearDelayEntry(place);
    // Never during a poll, whose walk relies on places staying put; it compacts at its own end.
    // Three holes among five places are enough (6 > 5), two among four are not.
    if (!m_IsPolling && m_DelayDestroyHoles * 2 > m_DelayDestroyEffectObjects.size())
    {
        CompactDelayDestroy();
    }
}

bool PmrEffectManagerAbstract::AnyDelayMayBeDue(std::size_t count) const
{
    // One engine time cannot judge entries that run on other clocks, so a single such entry sends
    // a list that is not empty to the full walk.
    if (m_OwnClockEntries != 0)
    {
        return count != 0;
    }
    const float now = EffectObject::EngineClock()->time();
    const float* starts = m_DelayStarts.data();
    const float* delays = m_DelayDelays.data();
    int due = 0;
    for (std::size_t index = 0; index < count; ++index)
    {
        // Added up without an early exit, a simple loop that compilers can vectorise; it matters
        // only whether the sum is zero.
        due += now - starts[index] > delays[index] ? 1 : 0;
    }
    return due != 0;
}

void PmrEffectManagerAbstract::PollDelayDestroy()
{
    // Entries added by the stops' callbacks wait for the next poll.
    const std::size_t count = m_DelayDestroyEffectObjects.size();
    // Most of the work is avoided here when nothing can be due, before the manager is held and the
    // entries are walked.
    if (!AnyDelayMayBeDue(count))
    {
        return;
    }
    const Ref<IEffectManager> keep = self();
    m_IsPolling = true;
    const IPmrTime* lastClock = nullptr;
    float now = 0.0f;
    // A stop's callback may empty the whole list (a stop of every effect): the walk ends with it.
    for (std::size_t index = 0; index < count && index < m_DelayClocks.size(); ++index)
    {
        const IPmrTime* clock = m_DelayClocks[index];
        if (clock == nullptr)
        {
            continue; // A hole.
        }
        // The time is read again only when the clock changes, so a run of entries on one clock
        // shares one reading.
        if (clock != lastClock)
        {
            lastClock = clock;
            now = clock->time();
        }
        // An entry is due strictly after its delay: start 10 and delay 2.5 give 12.5, and at
        // exactly 12.5 it still waits. A comparison with NaN is false, so such an entry is not
        // due.
        if (!(now - m_DelayStarts[index] > m_DelayDelays[index]))
        {
            continue;
        }
        DelayDestroyEffectObject& entry = m_DelayDestroyEffectObjects[index];
        // Copied out before the entry is cleared. After the stop, `entry` must not be used, since
        // a callback may grow or empty the list it refers to.
        const int handle = entry.m_Handle;
        const Ref<EffectObject> target = entry.m_Target;
        const Ref<IEffectManager> manager = entry.m_EffectManager.Lock();
        // The index and the entry go before the stop, so a callback finds no delay left for this
        // handle.
        m_DelayDestroyIndex.erase(handle);
        ClearDelayEntry(index);
        lastClock = nullptr; // A stop's callback may move any clock.
        // An entry whose manager is gone is dropped without a stop.
        if (manager)
        {
            manager->StopEffectInDelayDestroyUpdate(handle, target);
        }
    }
    // Reset before the compaction check, which also takes in the holes that callbacks made while
    // the walk forbade compacting.
    m_IsPolling = false;
    if (m_DelayDestroyHoles * 2 > m_DelayDestroyEffectObjects.size())
    {
        CompactDelayDestroy();
    }
}

// The holes before the first entry are dropped by counting them, and only entries behind a later hole move in the
// index.
void PmrEffectManagerAbstract::CompactDelayDestroy()
{
    std::size_t leading = 0;
    while (leading < m_DelayDestroyEffectObjects.size() && m_DelayDestroyEffectObjects[leading].m_Handle == 0)
    {
        ++leading;
    }
    std::size_t kept = 0;
    for (std::size_t index = leading; index < m_DelayDestroyEffectObjects.size(); ++index)
    {
        if (m_DelayDestroyEffectObjects[index].m_Handle == 0)
        {
            continue;
        }
        if (kept != index)
        {
            m_DelayDestroyEffectObjects[kept] = std::move(m_DelayDestroyEffectObjects[index]);
            m_DelayStarts[kept] = m_DelayStarts[index];
            m_DelayDelays[kept] = m_DelayDelays[index];
            m_DelayClocks[kept] = m_DelayClocks[index];
            // Example: holes at places 0, 1 and 3, entries A at 2 and B at 4, 10 dropped before. A
            // was stored as 12 and moves to 0; as the count becomes 12, its index still fits. B
            // was stored as 14, moves to 1 and is rewritten as 1 + 2 + 10 = 13.
            if (kept + leading != index)
            {
                m_DelayDestroyIndex.insert_or_assign(m_DelayDestroyEffectObjects[kept].m_Handle,
                                                     kept + leading + m_DelayDestroyDropped);
            }
        }
        ++kept;
    }
    // Cuts off the tail of holes and moved-out entries, in all four arrays alike.
    m_DelayDestroyEffectObjects.resize(kept);
    m_DelayStarts.resize(kept);
    m_DelayDelays.resize(kept);
    m_DelayClocks.resize(kept);
    // Added only after the loop, whose new index values already include `leading` on top of the
    // old count.
    m_DelayDestroyDropped += leading;
    m_DelayDestroyHoles = 0;
}

// PmrEffectManager

void PmrEffectManager::InitConfig()
{
    m_PmrEffectConfigAsset = PmrEffectConfigAsset::Instance();
}

Ref<IEffectInfo> PmrEffectManager::GetEffectInfo(int id)
{
    Ref<IEffectInfo> info;
    GetEffectInfo(id, info);
    return info;
}

bool PmrEffectManager::GetEffectInfo(int id, Ref<IEffectInfo>& info)
{
    // The cache is asked first, so an info given through SetEffectInfo() hides the configured row
    // of the same id. A null info set there is also answered, with true.
    if (const Ref<IEffectInfo>* cached = m_CachedInfo.Find(id))
    {
        info = *cached;
        return true;
    }
    Ref<PmrEffectConfig> row;
    // Without the configuration asset, only infos already in the cache are found.
    if (m_PmrEffectConfigAsset && m_PmrEffectConfigAsset->TryGetConfig(id, row))
    {
        info = row;
        m_CachedInfo.insert_or_assign(id, info);
        return true;
    }
    // Misses are not cached, so the next request for this id asks the asset again.
    info = nullptr;
    return false;
}

// Replaces what the cache holds for the id; effects already playing are not touched here.
void PmrEffectManager::SetEffectInfo(int id, Ref<IEffectInfo> info)
{
    m_CachedInfo.insert_or_assign(id, std::move(info));
}

} // namespace Palomir::EffectSystem
