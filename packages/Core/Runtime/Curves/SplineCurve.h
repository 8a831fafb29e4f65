#pragma once

#include "Core/Runtime/Curves/BaseCurve.h"
#include "Core/Runtime/Curves/CubicPoly.h"

namespace Palomir::Curves
{
/// How a spline spaces its points in its parameter.
enum class SplineType : std::int32_t
{
    Centripetal = 0, ///< By the square root of their distance, which avoids cusps and loops.
    Chordal = 1,     ///< By their distance.
    Catmullrom = 2,  ///< Evenly; the only type that uses the tension.
};

/// A Catmull-Rom spline through its points. An open one needs two points and a t that is not negative, a closed one a
/// single point; GetPoint raises RangeError otherwise.
class SplineCurve : public BaseCurve
{
public:
    SplineCurve(std::vector<Vector3> points, bool closed, SplineType curveType, float tension);

    Vector3 GetPoint(float t) const override;

    std::vector<Vector3> points;
    bool closed;
    SplineType curveType;
    float tension;

private:
    CubicPoly3D Segment(int index) const;
    Vector3 WrappedPoint(int index) const;
};
} // namespace Palomir::Curves
