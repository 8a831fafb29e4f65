/*
 * Describes the fields of the sequence records for reflection and looks up the movements and
 * animations of a virtual object. Records that name PmrTimeSequenceJsonData as their base also
 * carry its JSON payload; the others consist of just the fields listed. A virtual object holds its
 * movement and animation records in two lists, which the lookups at the end search by type id.
 */
#include "AI/TimeSequence/Runtime/Data/TimeSequenceRecords.h"

#include "Base/Collections/Search.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceEffectData)
{
    PMR_FIELD(effectType);
    PMR_FIELD(eventId);
    PMR_FIELD(effectId);
}

PMR_REFLECT(PmrTimeSequenceHitEffectData)
{
    PMR_FIELD(eventId);
    PMR_FIELD(effectType);
    PMR_FIELD(effectId);
    PMR_FIELD(positionMode);
    PMR_FIELD(hitHpName);
    PMR_FIELD(duration);
}

PMR_REFLECT(PmrTimeSequenceEffectGroup, PmrTimeSequenceJsonData)
{
    PMR_FIELD(tag);
    PMR_FIELD(eventType);
    PMR_FIELD(eventId);
}

PMR_REFLECT(PmrMoveData, PmrTimeSequenceJsonData)
{
    PMR_FIELD(typeId);
    PMR_FIELD(animationDataId);
    PMR_FIELD(moveType);
    PMR_FIELD(animationCurves);
}

PMR_REFLECT(PmrAnimationData, PmrTimeSequenceJsonData)
{
    PMR_FIELD(typeId);
    PMR_FIELD(eventId);
    PMR_FIELD(animationId);
    PMR_FIELD(animationName);
    PMR_FIELD(duration);
}

// The two lists hold references to records that are themselves described above, each with a
// payload of its own.
PMR_REFLECT(PmrVirtObjData, PmrTimeSequenceJsonData)
{
    PMR_FIELD(assetType);
    PMR_FIELD(bornEventId);
    PMR_FIELD(deadEventId);
    PMR_FIELD(dataId);
    PMR_FIELD(bornDuration);
    PMR_FIELD(deadDuration);
    PMR_FIELD(assetPath);
    PMR_FIELD(moveDataList);
    PMR_FIELD(animationStateDataList);
}

PMR_REFLECT(IntValue)
{
    PMR_FIELD(id);
    PMR_FIELD(value);
}

PMR_REFLECT(FloatValue)
{
    PMR_FIELD(id);
    PMR_FIELD(value);
}

PMR_REFLECT(PmrTimeSequenceTrajectoryPath::IntIdData)
{
    PMR_FIELD(type);
    PMR_FIELD(effectId);
}

PMR_REFLECT(PmrTimeSequenceTrajectoryPath::StringIdData)
{
    PMR_FIELD(effectType);
    PMR_FIELD(effectId);
}

PMR_REFLECT(PmrTimeSequenceTrajectoryPath)
{
    PMR_FIELD(sampleCollection);
    PMR_FIELD(intIdData);
    PMR_FIELD(stringIdData);
    PMR_FIELD(name);
    PMR_FIELD(nameId);
    PMR_FIELD(designDuration);
    PMR_FIELD(designDistance);
    PMR_FIELD(startAt);
    PMR_FIELD(jsonData);
}

// Searches in list order, so with type ids 3, 5, 5 a call for 5 gives the second entry. Entries
// are dereferenced unchecked and must not be null.
Ref<PmrMoveData> PmrVirtObjData::GetMoveData(int typeId) const
{
    return FirstOrDefault(moveDataList, [&](const auto& move) { return move->typeId == typeId; });
}

// Follows the same rules as GetMoveData, on the animation list.
Ref<PmrAnimationData> PmrVirtObjData::GetAnimationData(int typeId) const
{
    return FirstOrDefault(animationStateDataList, [&](const auto& animation) { return animation->typeId == typeId; });
}

} // namespace Palomir
