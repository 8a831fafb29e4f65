#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

#include <vector>

namespace Palomir::Curves
{
/// Unit axes that travel along a curve without twisting; the three lists have one entry per frame.
struct FrenetFrames
{
    std::vector<Vector3> tangents;
    std::vector<Vector3> normals;
    std::vector<Vector3> binormals;
};

/// A curve in space, given by its point function. `t` is the curve's own parameter and `u` a fraction of its length,
/// both in [0, 1]. Lengths are cached: call UpdateArcLengths after changing the shape. A negative number of divisions
/// raises RangeError, and none gives just the start.
class BaseCurve : public virtual Object
{
public:
    static constexpr int ArcLengthDivisions = 200;

    virtual Vector3 GetPoint(float t) const = 0;
    Vector3 GetPointAt(float u);

    /// divisions + 1 points, evenly spaced in t and along the arc respectively.
    std::vector<Vector3> GetPoints(int divisions) const;
    std::vector<Vector3> GetSpacedPoints(int divisions);

    float GetLength();

    /// The length up to each of divisions + 1 points evenly spaced in t. The next measurement overwrites the list.
    const std::vector<float>& GetLengths(int divisions = ArcLengthDivisions);
    void UpdateArcLengths();

    /// The t at the fraction u or, when `distance` is not 0, at that arc length. Both stop at the curve's ends.
    float GetUtoTmapping(float u, float distance = 0.0f);

    /// The unit direction of travel; zero where the curve hardly moves. `optionalTarget` is ignored.
    Vector3 GetTangent(float t, Vector3 optionalTarget = {}) const;
    Vector3 GetTangentAt(float u, Vector3 optionalTarget = {});

    /// segments + 1 frames evenly spaced along the arc. For a closed curve the last is twisted to meet the first.
    FrenetFrames ComputeFrenetFrames(int segments, bool closed);

    std::vector<float> cacheArcLengths;
    bool needsUpdate = false; ///< Makes the next use measure again.
};
} // namespace Palomir::Curves
