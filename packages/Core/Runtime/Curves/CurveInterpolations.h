/*
 * Evaluates Bezier curves as weighted sums of their control points, and Catmull-Rom segments
 * through a temporary `CubicPoly`. Nothing is stored and `t` is not clamped, so a value outside 0
 * to 1 extrapolates the curve.
 */
#pragma once

#include "Core/Runtime/Curves/CubicPoly.h"

namespace Palomir::Interpolation
{
/// Bezier and Catmull-Rom formulas for floats and vectors. A `Pn` function is the share of control point n.
class CurveInterpolations
{
public:
    static constexpr auto QuadraticBezierP0(float t, auto p) { return (1.0f - t) * (1.0f - t) * p; }
    static constexpr auto QuadraticBezierP1(float t, auto p) { return 2.0f * (1.0f - t) * t * p; }
    static constexpr auto QuadraticBezierP2(float t, auto p) { return t * t * p; }

    template <class T>
    static constexpr T QuadraticBezier(float t, T p0, T p1, T p2)
    {
        return QuadraticBezierP0(t, p0) + QuadraticBezierP1(t, p1) + QuadraticBezierP2(t, p2);
    }

    // The four cubic weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At 0
    // only the first point counts, at 1 only the last.
    static constexpr auto CubicBezierP0(float t, auto p) { return (1.0f - t) * (1.0f - t) * (1.0f - t) * p; }
    static constexpr auto CubicBezierP1(float t, auto p) { return 3.0f * (1.0f - t) * (1.0f - t) * t * p; }
    static constexpr auto CubicBezierP2(float t, auto p) { return 3.0f * (1.0f - t) * t * t * p; }
    static constexpr auto CubicBezierP3(float t, auto p) { return t * t * t * p; }

    template <class T>
    static constexpr T CubicBezier(float t, T p0, T p1, T p2, T p3)
    {
        return CubicBezierP0(t, p0) + CubicBezierP1(t, p1) + CubicBezierP2(t, p2) + CubicBezierP3(t, p3);
    }

    /// The uniform Catmull-Rom segment from p1 to p2.
    template <class T>
    static constexpr T CatmullRom(float t, T p0, T p1, T p2, T p3)
    {
        Curves::CubicPoly<T> segment;
        // A tension of 0.5 makes each tangent half the span between the neighbours: for 0, 1, 2, 3
        // both are 1, and t = 0.5 gives 1.5.
        segment.InitCatmullRom(p0, p1, p2, p3, 0.5f);
        return segment.Calc(t);
    }
};
} // namespace Palomir::Interpolation
