#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Vector3.h"
#include "Tween/Ease.h"

#include <string>
#include <vector>

namespace Palomir
{
/// An authored flight path in the frame of the shot: x sideways, y up, z from the shooter to the target.
/// BSplinePath25DEvaluator fits it between the actual ends. Times are in seconds; the fields that neither the
/// evaluator nor the effects read are carried for the game and its tools.
class BSplinePath25DPathData : public virtual Object
{
public:
    /// A z of 0 or more is a fraction of the distance; a negative one is in world units, behind the start.
    std::vector<Vector3> middleControlPoints;
    std::uint8_t rotationType = 0;
    std::string startNodeName;
    std::string endNodeName;
    Vector3 startOffset;
    Vector3 endOffset;
    std::string name;
    std::int32_t nameId = 0;
    Ease easeFunc = Ease::Unset;
    float designDuration = 0.0f;
    float designDistance = 0.0f;
    float durationOffset = 0.0f; ///< Added to the flight time.
    float startAt = 0.0f;        ///< Within the owner's timeline.
    std::int32_t sampleRate = 4; ///< Samples per segment when baking; the evaluator has its own.
    bool enableDistanceScaleCurve = false;
    AnimationCurve distanceScaleCurve; ///< Scales x and y, by the distance over designDistance.
    std::string jsonData;
    bool reverse = false;
    float rollAngleStart = 0.0f; ///< The window of angles in which an effect applies its roll.
    float rollAngleEnd = 0.0f;
    std::int32_t groupId = 0;
};
} // namespace Palomir
