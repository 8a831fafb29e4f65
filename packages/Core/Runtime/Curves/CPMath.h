#pragma once

#include "Core/Runtime/Curves/CurveInterpolations.h"
#include "Engine/Maths/Quaternion.h"

namespace Palomir
{
/// Curve formulas over floats, vectors and rotations. None of them clamps t.
class CPMath
{
public:
    /// The Bezier curve from p to q with the inner controls a and b.
    template <class T>
    static constexpr T CalculateBezier(float t, T p, T a, T b, T q)
    {
        return Interpolation::CurveInterpolations::CubicBezier(t, p, a, b, q);
    }

    /// A Bezier curve too, but mind the order: it runs from p to b, with the inner controls q and a.
    static constexpr float CalculateCubic(float p, float a, float b, float q, float t)
    {
        return CalculateBezier(t, p, q, a, b);
    }

    /// The segment from a to b, with p before and q after it. Tension 1 flattens the tangents; a positive bias leans
    /// each towards the segment before its point.
    template <class T>
    static constexpr T CalculateHermite(T p, T a, T b, T q, float t, float tension, float bias)
    {
        const auto tangent = [=](T in, T out) {
            return (in * (1.0f + bias) + out * (1.0f - bias)) * (1.0f - tension) / 2.0f;
        };
        Curves::CubicPoly<T> segment;
        segment.Init(a, b, tangent(a - p, b - a), tangent(b - a, q - b));
        return segment.Calc(t);
    }

    /// The uniform Catmull-Rom segment from a to b, with p before and q after it.
    template <class T>
    static constexpr T CalculateCatmullRom(T p, T a, T b, T q, float t)
    {
        return Interpolation::CurveInterpolations::CatmullRom(t, p, a, b, q);
    }

    static constexpr float SmoothStep(float val) { return val * val * (3.0f - 2.0f * val); }

    /// The spherical cubic from p to q, where a is the rotation before p and b the one after q.
    static Quaternion CalculateCubic(Quaternion p, Quaternion a, Quaternion b, Quaternion q, float t);

    /// The control rotation that makes a spherical cubic pass smoothly through `center`.
    static Quaternion SquadTangent(Quaternion before, Quaternion center, Quaternion after);

    /// The logarithm of the turn from a to b.
    static Quaternion LnDif(Quaternion a, Quaternion b);

    /// Log takes a unit rotation and gives w = 0; Exp undoes it and ignores w.
    static Quaternion Log(Quaternion q);
    static Quaternion Exp(Quaternion q);

    static Quaternion Normalize(Quaternion q) { return q.normalized(); }

    /// Unlike Quaternion::Slerp this never flips q, so it may go the long way round.
    static Quaternion Slerp(Quaternion p, Quaternion q, float t);

    /// The component-wise blend. Despite the name, the result is not normalised.
    static Quaternion Nlerp(Quaternion p, Quaternion q, float t);

    static constexpr Quaternion GetQuatConjugate(Quaternion q) { return Quaternion::Inverse(q); }

    /// The angle in degrees, negative when `to` lies clockwise of `from` seen from `up`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 up);

    /// Takes off one whole turn beyond +-360, then clamps to the negated range [-max, -min].
    static float ClampAngle(float angle, float min, float max);

    /// Whether every component differs from v by less than e.
    static bool Approximately(Vector3 v3, float v, float e);
};
} // namespace Palomir
