/*
 * Builds a list of world-space control points from a start, an end and authored middle points, and
 * samples a uniform cubic B-spline over it. Both Initialize forms fill the list through SetPoints
 * and differ in how they map the middle points; one of them must run before sampling gives
 * anything but zeros. Evaluate eases the fraction once and takes position, up and forward at that
 * same value. The forward direction is measured between nearby positions on the curve.
 */
#include "Core/Runtime/Spline/BSplinePath25DEvaluator.h"

#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>

namespace Palomir
{
namespace
{
/// The factor for a path's sideways and upward offsets.
float DistanceScale(const BSplinePath25DPathData& path, float distance)
{
    if (!path.enableDistanceScaleCurve)
    {
        return 1.0f;
    }
    // With a designDistance of 20, a distance of 10 reads the curve at 0.5, and anything beyond 20
    // reads it at 1.
    const float scale = path.distanceScaleCurve.Evaluate(Maths::Clamp01(distance / path.designDistance));
    // A value of 0 or less counts as 1, so the curve can neither flatten the path nor mirror it.
    return scale > 0.0f ? scale : 1.0f;
}

Vector3 BSplineSegment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    const Vector3 linear = 3.0f * (p2 - p0);
    const Vector3 quadratic = 3.0f * (p0 - 2.0f * p1 + p2);
    const Vector3 cubic = p3 - p0 + 3.0f * (p1 - p2);
    // At t = 0 this is (p0 + 4 * p1 + p2) / 6 and at t = 1 it is (p1 + 4 * p2 + p3) / 6, which is
    // where the next segment starts, so segments join without a gap.
    return (p0 + 4.0f * p1 + p2 + t * (linear + t * (quadratic + t * cubic))) / 6.0f;
}
} // namespace

void BSplinePath25DEvaluator::SetPoints(Vector3 startPos, std::span<const Vector3> midControlPoints, Vector3 endPos,
                                        auto toWorld)
{
    // Only positions are set, so every point keeps the default normal, Vector3::up.
    m_Points.assign({{startPos}});
    for (const Vector3 point : midControlPoints)
    {
        m_Points.push_back({toWorld(point)});
    }
    m_Points.push_back({endPos});
}

void BSplinePath25DEvaluator::Initialize(Vector3 startPos, std::span<const Vector3> midControlPoints, Vector3 endPos,
                                         const Transform& transform)
{
    SetPoints(startPos, midControlPoints, endPos, [&](Vector3 point) { return transform.TransformPoint(point); });
}

void BSplinePath25DEvaluator::Initialize(const BSplinePath25DPathData& pathData, Vector3 startPos,
                                         bool didAddStartOffset, std::span<const Vector3> midControlPoints,
                                         Vector3 endPos, float distance, Quaternion rotation)
{
    const float startOffset = didAddStartOffset ? pathData.startOffset.z : 0.0f;
    m_Distance = distance - startOffset;
    // The scale is read with the distance that is left after the offset, so m_Distance must be set
    // first.
    const float scale = DistanceScale(pathData, m_Distance);
    SetPoints(startPos, midControlPoints, endPos, [&](Vector3 point) {
        // With no start offset and a distance of 10, a z of 0.5 lands 5 units ahead, while a z of
        // -1.5 stays 1.5 units behind the start however long the shot is.
        const float along = point.z >= 0.0f ? point.z * m_Distance : point.z;
        return startPos + rotation * Vector3(point.xy() * scale, startOffset + along);
    });
}

void BSplinePath25DEvaluator::Evaluate(float percent, BSplineSample& sample, Ease easeFunc) const
{
    if (m_Points.empty())
    {
        sample = {};
        return;
    }
    const float eased = EasedValue(0.0f, 1.0f, percent, easeFunc);
    sample.position = EvaluatePosition(eased);
    sample.up = UpAt(eased);
    sample.forward = ForwardAt(eased, sample.position).normalized();
}

Vector3 BSplinePath25DEvaluator::EvaluatePosition(float percent) const
{
    if (m_Points.empty())
    {
        return Vector3::zero;
    }
    const auto segments = static_cast<float>(pointCount() - 1);
    const float along = percent * segments;
    // Returning the end points here makes them exact, covers a path of one point, and keeps the
    // segment index below in range.
    if (along <= 0.0f || along >= segments)
    {
        return (along <= 0.0f ? m_Points.front() : m_Points.back()).position;
    }
    // With 4 points there are 3 segments: a percent of 0.5 gives 1.5, so segment 1 is sampled at t
    // = 0.5 from points 0 to 3.
    const int i = Maths::FloorToInt(along);
    return BSplineSegment(ControlPoint(i - 1), ControlPoint(i), ControlPoint(i + 1), ControlPoint(i + 2),
                          along - static_cast<float>(i));
}

Vector3 BSplinePath25DEvaluator::ControlPoint(int index) const
{
    // Mirroring the neighbour across each end is what pulls the curve onto that end.
    const int nearest = std::clamp(index, 0, pointCount() - 1);
    const Vector3 position = m_Points[nearest].position;
    // Index -1 gives 2 * p0 - p1, and the curve then starts at (2 * p0 - p1 + 4 * p0 + p1) / 6,
    // which is p0. The index may lie at most one step outside the list, and the list needs two
    // points for that.
    return index == nearest ? position : 2.0f * position - m_Points[2 * nearest - index].position;
}

Vector3 BSplinePath25DEvaluator::UpAt(float percent) const
{
    const int last = pointCount() - 1;
    const float along = Maths::Clamp01(percent) * static_cast<float>(last);
    const int i = Maths::FloorToInt(along);
    const Vector3 from = m_Points[i].normal;
    // At percent 1 the index is already the last point, so the next one is held there too.
    const Vector3 to = m_Points[std::min(i + 1, last)].normal;
    return from == to ? from : Vector3::Slerp(from, to, along - static_cast<float>(i));
}

Vector3 BSplinePath25DEvaluator::ForwardAt(float percent, Vector3 position) const
{
    // Between two points the mirrored ends make the curve a straight line, so its direction needs
    // no sampling.
    if (pointCount() == 2)
    {
        return m_Points[1].position - m_Points[0].position;
    }
    // The default rate of 10 with 4 points gives 28 iterations and a step of 1/27, a ninth of a
    // segment. The rate must be at least 2 for the step to be finite.
    const float step = 1.0f / static_cast<float>(iterations() - 1);
    const Vector3 back = position - EvaluatePosition(percent - step);
    const Vector3 ahead = EvaluatePosition(percent + step) - position;
    if (percent >= step && percent <= 1.0f - step)
    {
        // The position cancels out of the sum, which leaves the chord from one step behind to one
        // step ahead. At percent 0, by contrast, back is zero and the blend below gives ahead
        // alone.
        return back + ahead;
    }
    // Near an end one of the two differences is cut short.
    return Vector3::Slerp(ahead, back, back.magnitude() / ahead.magnitude());
}

void BSplinePath25DEvaluator::OnDrawGizmosSelected() const
{
    if (m_Points.empty())
    {
        return;
    }
    DrawSamples();
    for (int i = 0; i < pointCount(); ++i)
    {
        if (i > 0)
        {
            Gizmos::DrawLine(m_Points[i - 1].position, m_Points[i].position);
        }
        Gizmos::DrawWireCube(m_Points[i].position, Vector3::one * 0.25f);
    }
    Gizmos::DrawWireSphere(m_Points.front().position, 0.5f);
    Gizmos::DrawWireSphere(m_Points.back().position, 0.5f);
}

void BSplinePath25DEvaluator::DrawSamples() const
{
    BSplineSample sample{m_Points.front().position};
    for (int i = 1; i <= iterations(); ++i)
    {
        // Evaluate overwrites the sample, so the start of the line is saved first.
        const Vector3 previous = sample.position;
        Evaluate(static_cast<float>(i) / static_cast<float>(iterations()), sample, Ease::Linear);
        DebugLines::DrawLine(previous, sample.position, Color::red);
        DebugLines::DrawLine(sample.position, sample.position + sample.forward, Color::blue);
    }
}
} // namespace Palomir
