#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "EffectSystem/Runtime/Manager/EffectObjectTable.h"
#include "EffectSystem/Runtime/Manager/IPmrPlayEffectParameter.h"
#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Canvas;
} // namespace Engine

namespace Palomir::EffectSystem
{

class EffectObject;

/// A live effect as the core sees it.
class IEffectObject : public virtual Object
{
public:
    virtual int handle() const = 0;
    virtual void setHandle(int handle) = 0;
    virtual void DestroyEffect() = 0;
};

/// The effect manager as the core sees it: stopping and finding by handle.
class IPmrEffectManager : public virtual Object
{
public:
    /// Answers whether the handle was live.
    virtual bool StopEffect(int handle) = 0;
    /// From the last handle to the first.
    virtual void StopEffect(const std::vector<int>& handles) = 0;
    /// In the dictionary's order.
    virtual void StopEffect(const OrderedMap<int, Ref<IEffectObject>>& effects) = 0;
    virtual bool ContainsEffect(int handle) const = 0;
    virtual void RefreshTimeScale(const std::vector<int>& handles) = 0;
};

/// The groups of handles that game objects keep.
enum class EffectHandleGroup : std::uint8_t
{
    Skill = 0,
    Idle = 1,
    Showcase = 2,
};

struct EffectHandleEntry
{
    std::int32_t handle = 0;
    std::uint8_t group = 0; ///< An `EffectHandleGroup` value.
};

/// A list of (handle, group) pairs with which a game object stops its own effects together.
class IEffectHandleContainer : public virtual Object
{
public:
    virtual std::vector<EffectHandleEntry>& GetEffectHandles() = 0;
    virtual void AddEffectHandle(std::uint8_t group, int handle) = 0;
    virtual void RemoveEffectHandle(int handle) = 0;
    virtual void StopEffectHandles() = 0;
};

/// The effect manager's whole contract; `PmrEffectManagerAbstract` gives each operation's behaviour.
class IEffectManager : public virtual IPmrEffectManager
{
public:
    using IPmrEffectManager::StopEffect;

    virtual Ref<Transform> rootTransform() const = 0;
    virtual int effectObjectCount() const = 0;
    virtual const EffectObjectTable& effectObjects() const = 0;
    virtual void InitConfig() = 0;
    /// Puts the transform under the root, keeping its world pose.
    virtual void Detaching(const Ref<Transform>& transform) = 0;
    /// For a holder that the engine destroys: forgets the handle without despawning.
    virtual void EffectObjectOnDestroy(int handle) = 0;
    virtual void StopAllEffect() = 0;
    virtual bool StopEffectInDelayDestroyUpdate(int handle, const Ref<EffectObject>& effect) = 0;
    virtual bool FadeoutAndStopEffect(int handle, float fadeoutDelay) = 0;
    virtual bool FadeoutAndStopEffect(const Ref<EffectObject>& effect, float fadeoutDelay) = 0;
    /// Adds or replaces the effect's timed stop.
    virtual void SetEffectLifetime(const Ref<EffectObject>& effect, float delay) = 0;
    virtual void SleepEffect(int handle) = 0;
    virtual void SleepEffect(int handle, const Ref<Transform>& parentNode) = 0;
    virtual bool FindEffect(int handle, Ref<EffectObject>& effect) const = 0;
    /// `cc` is the effect's owner.
    virtual bool FindEffectByUserID(const Ref<IPmrObject>& cc, std::string_view guid, int index,
                                    Ref<EffectObject>& effect) const = 0;
    /// Tests the level of detail and takes a holder; answers the configuration, or none when nothing was allocated.
    virtual Ref<IEffectInfo> AllocEffectObject(const Ref<IPmrPlayEffectParameter>& request,
                                               Ref<EffectObject>& effect) = 0;
    virtual Ref<IEffectInfo> GetEffectInfo(int id) = 0;

    virtual bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request) = 0;
    virtual bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                            Vector3 localPos) = 0;
    virtual bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request, Vector3 localPos,
                            Quaternion localRot) = 0;
    virtual bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request, Vector3 localPos,
                            Quaternion localRot, Vector3 localScale) = 0;
    virtual bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                            const Ref<Transform>& parent, bool worldPositionStays) = 0;
    virtual bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                            const Ref<Transform>& parent, Vector3 localPos, Quaternion localRot,
                            bool worldPositionStays) = 0;
    virtual bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                            const Ref<Transform>& parent, Vector3 localPos, Quaternion localRot, Vector3 localScale,
                            bool worldPositionStays) = 0;
    /// Starts an effect that `AllocEffectObject` returned.
    virtual bool PlayEffect(const Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request) = 0;
    virtual Ref<EffectObject> PlayUIEffect(const Ref<IPmrPlayEffectParameter>& request, const Ref<Transform>& parent,
                                           bool isWorldPosStays) = 0;
    /// Plays at the canvas's sorting layer and order, at the point of `parent`'s rectangle (a rect transform) where
    /// the canvas's camera sees `parent`, as the main UI camera looks at it.
    virtual Ref<EffectObject> PlayUIEffectEx(const Ref<IPmrPlayEffectParameter>& request, const Ref<Transform>& parent,
                                             const Ref<Canvas>& canvas) = 0;
    virtual void SetEffectGroupID(int handle, std::string groupID) = 0;
    virtual void StopEffectByGroupID(std::string_view groupID) = 0;
    virtual void AttachEffect(const Ref<EffectObject>& effect, const Ref<SceneObject>& go, Vector3 position,
                              std::string_view hardPointName) = 0;
    /// Writes the node's layer into the request, plays, and attaches.
    virtual bool SpawnAndAttachEffect(const Ref<IPmrPlayEffectParameter>& request, const Ref<SceneObject>& parentNode,
                                      Vector3 position, std::string_view hardPointName, Ref<EffectObject>& effect) = 0;
    virtual void RefreshTimeScale() = 0;
    using IPmrEffectManager::RefreshTimeScale;
    virtual void ToStringBuilder(std::string& builder) const = 0;
    /// The effect's life start or clock changed without a new timed stop; a manager that keeps them beside its timed
    /// stops takes them again.
    virtual void OnEffectLifeStartChanged(const Ref<EffectObject>& effect) {}
};

} // namespace Palomir::EffectSystem
