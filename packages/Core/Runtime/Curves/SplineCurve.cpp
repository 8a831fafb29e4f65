/*
 * Evaluates a spline piece by piece: GetPoint maps t to a segment index and a local parameter,
 * Segment builds the cubic for that piece from four neighbouring points, and WrappedPoint brings
 * indices outside the list back into it. The cubic is built anew on each call, so changes to the
 * public fields take effect at the next one.
 */
#include "Core/Runtime/Curves/SplineCurve.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::Curves
{
PMR_REFLECT_ENUM(SplineType, Centripetal, Chordal, Catmullrom);

namespace
{
/// The parameter distance between two points; the fallback when they coincide.
float Spacing(Vector3 a, Vector3 b, SplineType type, float fallback)
{
    constexpr float Shortest = 1e-4f;
    const float distance = Vector3::Distance(a, b);
    const float spacing = type == SplineType::Chordal ? distance : std::sqrt(distance);
    // InitNonuniformCatmullRom divides by the spacings, so coinciding points must not yield zero
    // here.
    return spacing < Shortest ? fallback : spacing;
}
} // namespace

SplineCurve::SplineCurve(std::vector<Vector3> points, bool closed, SplineType curveType, float tension)
    : points(std::move(points)), closed(closed), curveType(curveType), tension(tension)
{
}

Vector3 SplineCurve::GetPoint(float t) const
{
    const int segments = static_cast<int>(points.size()) - (closed ? 0 : 1);
    if (segments < 1 || (!closed && t < 0.0f))
    {
        throw RangeError("The spline has no segment there.");
    }
    const float position = static_cast<float>(segments) * t;
    // At t = 1 the floor would give an open spline one segment too many, so it takes the end of
    // the last one: with three points, index 1 and a local t of 1. A closed spline wraps to its
    // first point instead.
    const int index = !closed && t == 1.0f ? segments - 1 : Maths::FloorToInt(position);
    return Segment(index).Calc(position - static_cast<float>(index));
}

CubicPoly3D SplineCurve::Segment(int index) const
{
    // An open spline gets its missing neighbours by mirroring across its ends.
    const auto beyond = [this](int end, int inner) { return points[end] + (points[end] - points[inner]); };
    const int last = static_cast<int>(points.size()) - 1;
    // An open spline of two points mirrors on both sides: for x at 0 and 2, p0 lies at -2 and p3
    // at 4.
    const Vector3 p0 = closed || index > 0 ? WrappedPoint(index - 1) : beyond(0, 1);
    const Vector3 p1 = WrappedPoint(index);
    const Vector3 p2 = WrappedPoint(index + 1);
    const Vector3 p3 = closed || index < last - 1 ? WrappedPoint(index + 2) : beyond(last, last - 1);

    CubicPoly3D segment;
    if (curveType == SplineType::Catmullrom)
    {
        segment.InitCatmullRom(p0, p1, p2, p3, tension);
    }
    else if (curveType == SplineType::Centripetal || curveType == SplineType::Chordal)
    {
        const float middle = Spacing(p1, p2, curveType, 1.0f);
        segment.InitNonuniformCatmullRom(p0, p1, p2, p3, Spacing(p0, p1, curveType, middle), middle,
                                         Spacing(p2, p3, curveType, middle));
    }
    return segment;
}

Vector3 SplineCurve::WrappedPoint(int index) const
{
    // The count is signed so that a negative index keeps its sign in the remainder: for -1 of 4
    // points the steps give -1, then 3, then 3.
    const auto count = std::ssize(points);
    return points[(index % count + count) % count];
}
} // namespace Palomir::Curves
