#pragma once

#include "Base/Reflection/Value.h"
#include "Core/Runtime/Clocks/IPmrTime.h"
#include "Engine/Maths/Vector3.h"

#include <cstdint>
#include <string_view>

namespace Palomir
{

class IActor;
class IEffectManager;
class IMapManagerService;
class PmrEntityPtr;

/// The clocks that a clip may ask for.
enum class LocalTimeMode
{
    World = 0,   ///< None of its own: the engine's.
    Current = 1, ///< The player's.
    Local = 2,   ///< This and the next are the target's, or the player's when the target has none.
    Logic = 3,
};

/// What a sequence is played for, with a blackboard that its clips share. The game code implements it.
class ITimeSequenceTargetContext : public virtual Object
{
public:
    virtual bool TryGet(int key, Vector3& value) const = 0;
    virtual Vector3 Get(int key, Vector3 fallback) const = 0;
    virtual void Set(int key, Vector3 value) = 0;

    virtual bool TryGet(int key, float& value) const = 0;
    virtual float Get(int key, float fallback) const = 0;
    virtual void Set(int key, float value) = 0;

    virtual bool TryGet(int key, std::int64_t& value) const = 0;
    virtual std::int64_t Get(int key, std::int64_t fallback) const = 0;
    virtual void Set(int key, std::int64_t value) = 0;

    virtual bool TryGet(int key, Value& value) const = 0;
    virtual Value Get(int key, Value fallback) const = 0;
    virtual void Set(int key, Value value) = 0;

    virtual void Clear() = 0;

    /// Answers whether the target has such a clock.
    virtual bool GetLocalTime(LocalTimeMode timeModeIndex, Ref<IPmrTime>& clock) const = 0;

    virtual Ref<IActor> actor() const = 0;
    virtual Ref<PmrEntityPtr> entityPtr() const = 0;

    /// The sequence has run to its end; an interrupted one does not call this.
    virtual void OnTimelineCompleted() = 0;
};

/// The world around a sequence's target. The game code implements it.
class ITimeSequenceTargetContextEnvironment : public virtual Object
{
public:
    virtual bool TryGetValue(std::string_view key, Value& value) const = 0;

    /// A named place of a team; the rotation is in Euler degrees.
    virtual bool GetPositionAndRotation(std::string_view key, int teamId, Vector3& position,
                                        Vector3& rotation) const = 0;

    virtual Ref<IMapManagerService> mapManagerService() const = 0;
    virtual Ref<IEffectManager> effectManager() const = 0;
};

} // namespace Palomir
