/*
 * Registers the data members of the path with reflection, in the order of their declaration. A
 * member added to the class must be listed here too, or reflection will not know of it.
 */
#include "Core/Runtime/Spline/BSplinePath25DPathData.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{
PMR_REFLECT(BSplinePath25DPathData)
{
    PMR_FIELD(middleControlPoints);
    PMR_FIELD(rotationType);
    PMR_FIELD(startNodeName);
    PMR_FIELD(endNodeName);
    PMR_FIELD(startOffset);
    PMR_FIELD(endOffset);
    PMR_FIELD(name);
    PMR_FIELD(nameId);
    PMR_FIELD(easeFunc);
    PMR_FIELD(designDuration);
    PMR_FIELD(designDistance);
    PMR_FIELD(durationOffset);
    PMR_FIELD(startAt);
    PMR_FIELD(sampleRate);
    PMR_FIELD(enableDistanceScaleCurve);
    PMR_FIELD(distanceScaleCurve);
    PMR_FIELD(jsonData);
    PMR_FIELD(reverse);
    PMR_FIELD(rollAngleStart);
    PMR_FIELD(rollAngleEnd);
    PMR_FIELD(groupId);
}

} // namespace Palomir
