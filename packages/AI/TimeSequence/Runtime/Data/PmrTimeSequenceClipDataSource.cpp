/*
 * Converts a clip to a stored record and back. The timeline fields and the type id are kept both
 * in the record and in the clip's JSON, and reading lets the record win.
 */
#include "AI/TimeSequence/Runtime/Data/PmrTimeSequenceClipDataSource.h"

#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceClipDataSource)
{
    PMR_FIELD(group);
    PMR_FIELD(duration);
    PMR_FIELD(startAt);
    PMR_FIELD(trackIndex);
    PMR_FIELD(clipTypeId);
    PMR_FIELD(clipJsonString);
}

Ref<PmrTimeSequenceClip> PmrTimeSequenceClipDataSource::FromJson(const Type& type) const
{
    const Ref<PmrTimeSequenceClip> clip = type.CreateObject().Cast<PmrTimeSequenceClip>();
    // Has to come before the assignments below, or the JSON would undo them: with startAt 1 in the
    // JSON and 2 in the record, the clip starts at 2.
    Json::Overwrite(clipJsonString, *clip);
    clip->group = group;
    clip->duration = duration;
    clip->startAt = startAt;
    clip->trackIndex = trackIndex;
    clip->typeId = clipTypeId;
    return clip;
}

void PmrTimeSequenceClipDataSource::ToJson(const Ref<PmrTimeSequenceClip>& clip, int typeId)
{
    // Checked before the record is touched, so a refused call leaves it as it was.
    if (!Application::isEditor())
    {
        throw NotImplementedError("Clips are written only by an editor.");
    }
    *this = {.group = clip->group,
             .duration = clip->duration,
             .startAt = clip->startAt,
             .trackIndex = clip->trackIndex,
             .clipTypeId = typeId,
             .clipJsonString = Json::Write(clip, {.ignoreReferenceLoops = true})};
}

} // namespace Palomir
