#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Clocks/IPmrTime.h"
#include "Core/Runtime/References/PmrEngineObjectReference.h"

#include <string_view>
#include <vector>

namespace Palomir
{

class PmrTimeSequenceClip;

/// Clips in the order they are evaluated.
using TimeSequenceClips = std::vector<Ref<PmrTimeSequenceClip>>;

/// A timeline of clips, with the engine objects that they may look up. Times are in seconds.
class IPmrTimeSequenceSource : public virtual Object
{
public:
    virtual float TimelineTime() const = 0;
    virtual void setTimelineTime(float time) = 0;

    virtual float FullDuration() const = 0;
    virtual void setFullDuration(float duration) = 0;

    virtual float Speed() const = 0;
    virtual void setSpeed(float speed) = 0;

    /// Null for a source that only makes runtimes, and is not evaluated itself.
    virtual TimeSequenceClips* GetClips() = 0;

    /// Moves to the time, clamped to the timeline, and evaluates the valid clips there.
    virtual void Evaluate(float time, bool previewMode) = 0;

    /// The clip that ends last, the later in the list of two that end together; or none.
    virtual Ref<PmrTimeSequenceClip> GetTimelineLastClip() = 0;

    virtual const std::vector<PmrEngineObjectReference>& engineObjectReference() const = 0;

    /// Finds the first reference of that name; when there is none, `reference` becomes the empty one.
    virtual bool FindEngineObjectReference(std::string_view uid, PmrEngineObjectReference& reference) const = 0;

    /// Brings the stored form of the clips up to date, after an edit.
    virtual void SaveClips() = 0;
};

/// What a clip sees of the runtime that owns it.
class IPmrTimeSequenceRuntime : public virtual Object
{
public:
    virtual Ref<IPmrTimeSequenceSource> source() const = 0;
};

/// What a clip sees of the player that plays it.
class IPmrTimeSequencePlayer : public virtual Object
{
public:
    virtual Ref<IPmrTime> localTime() const = 0;

    /// Moves all clips of a group; the start may be negative.
    virtual void SetClipStartAt(int group, float clipStartAt) = 0;

    /// Takes all clips of a group out of the rest of the play.
    virtual void SetClipGroupInvalid(int group) = 0;
};

} // namespace Palomir
