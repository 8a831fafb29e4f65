#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir::Curves
{
/// The polynomial c0 + c1 t + c2 t^2 + c3 t^3 over floats or vectors: one segment of a spline, for t in [0, 1].
template <class T>
struct CubicPoly
{
    T c0{};
    T c1{};
    T c2{};
    T c3{};

    /// Runs from x0 to x1, leaving with the tangent t0 and arriving with t1.
    constexpr void Init(T x0, T x1, T t0, T t1)
    {
        c0 = x0;
        c1 = t0;
        c2 = -3.0f * x0 + 3.0f * x1 - 2.0f * t0 - t1;
        c3 = 2.0f * x0 - 2.0f * x1 + t0 + t1;
    }

    /// Runs from x1 to x2, with tangents taken from the neighbours x0 and x3.
    constexpr void InitCatmullRom(T x0, T x1, T x2, T x3, float tension)
    {
        Init(x1, x2, tension * (x2 - x0), tension * (x3 - x1));
    }

    /// The same for points that lie dt0, dt1 and dt2 apart in the curve's parameter.
    constexpr void InitNonuniformCatmullRom(T x0, T x1, T x2, T x3, float dt0, float dt1, float dt2)
    {
        const T t1 = (x1 - x0) / dt0 - (x2 - x0) / (dt0 + dt1) + (x2 - x1) / dt1;
        const T t2 = (x2 - x1) / dt1 - (x3 - x1) / (dt1 + dt2) + (x3 - x2) / dt2;
        Init(x1, x2, t1 * dt1, t2 * dt1);
    }

    constexpr T Calc(float t) const { return c0 + c1 * t + c2 * (t * t) + c3 * (t * t * t); }
};

using CubicPoly1D = CubicPoly<float>;
using CubicPoly3D = CubicPoly<Vector3>;
} // namespace Palomir::Curves
