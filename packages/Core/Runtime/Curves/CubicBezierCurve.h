#pragma once

#include "Core/Runtime/Curves/BaseCurve.h"
#include "Core/Runtime/Curves/CurveInterpolations.h"

namespace Palomir::Curves
{
/// The Bezier curve from v0 to v3 with the inner controls v1 and v2.
class CubicBezierCurve : public BaseCurve
{
public:
    CubicBezierCurve(Vector3 v0, Vector3 v1, Vector3 v2, Vector3 v3) : v0(v0), v1(v1), v2(v2), v3(v3) {}

    Vector3 GetPoint(float t) const override
    {
        return Interpolation::CurveInterpolations::CubicBezier(t, v0, v1, v2, v3);
    }

    Vector3 v0;
    Vector3 v1;
    Vector3 v2;
    Vector3 v3;
};
} // namespace Palomir::Curves
