#pragma once

#include "AI/TimeSequence/Runtime/Data/PmrTimeSequenceJsonData.h"
#include "Core/Runtime/Spline/SampleCollectionSmall.h"
#include "Engine/Maths/AnimationCurve.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

// The plain data that sequence assets carry for the game's clips. The game gives the ids and type codes their meaning.

/// The effect that an event shows.
struct PmrTimeSequenceEffectData
{
    std::uint16_t effectType = 0;
    int eventId = 0;
    int effectId = 0;
};

/// The effect that an event shows on whoever it hits.
struct PmrTimeSequenceHitEffectData
{
    int eventId = 0;
    std::uint16_t effectType = 0;
    int effectId = 0;
    std::uint16_t positionMode = 0;
    std::string hitHpName; ///< The hang point that it appears at.
    int duration = 0;
};

/// Effects that an event shows together.
class PmrTimeSequenceEffectGroup : public PmrTimeSequenceJsonData
{
public:
    std::string tag;
    std::uint16_t eventType = 0;
    int eventId = 0;
};

/// One way in which a virtual object moves.
class PmrMoveData : public PmrTimeSequenceJsonData
{
public:
    int typeId = 0;
    int animationDataId = 0;
    int moveType = 0;
    std::vector<AnimationCurve> animationCurves;
};

/// One animation of a virtual object.
class PmrAnimationData : public PmrTimeSequenceJsonData
{
public:
    int typeId = 0;
    int eventId = 0;
    int animationId = 0;
    std::string animationName;
    float duration = 0.0f;
};

/// A virtual object: something that a sequence brings into the world for a while.
class PmrVirtObjData : public PmrTimeSequenceJsonData
{
public:
    /// Each gives the first entry with that `typeId`, or none.
    Ref<PmrMoveData> GetMoveData(int typeId) const;
    Ref<PmrAnimationData> GetAnimationData(int typeId) const;

    std::uint8_t assetType = 0;
    int bornEventId = 0;
    int deadEventId = 0;
    int dataId = 0;
    float bornDuration = 0.0f;
    float deadDuration = 0.0f;
    std::string assetPath;
    std::vector<Ref<PmrMoveData>> moveDataList;
    std::vector<Ref<PmrAnimationData>> animationStateDataList;
};

/// A whole number under an id.
struct IntValue
{
    std::uint16_t id = 0;
    int value = 0;
};

/// A float under an id.
struct FloatValue
{
    std::uint16_t id = 0;
    float value = 0.0f;
};

/// A baked flight path, with the effects that travel along it.
struct PmrTimeSequenceTrajectoryPath
{
    struct IntIdData
    {
        int type = 0;
        int effectId = 0;
    };

    struct StringIdData
    {
        std::string effectType;
        int effectId = 0;
    };

    SampleCollectionSmall sampleCollection;
    std::vector<IntIdData> intIdData;
    std::vector<StringIdData> stringIdData;
    std::string name;
    int nameId = 0;
    float designDuration = 0.0f;
    float designDistance = 0.0f;
    float startAt = 0.0f;
    std::string jsonData;
};

} // namespace Palomir
