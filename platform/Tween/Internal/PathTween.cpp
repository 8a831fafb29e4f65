/*
 * Measures a path once, then moves a point along it by distance, so that segments of different
 * length are crossed at one speed. Capture builds the points from the start value and fills a
 * table of running lengths; PointAt searches that table to turn a share of the length into a
 * sample, and SegmentPoint evaluates the curve there. Apply adds easing, looping and snapping.
 * Until Capture has run, the queries give only zero or empty results.
 */
#include "Tween/Internal/PathTween.h"

#include "Base/Collections/Lists.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Engine
{
namespace
{
/// A cubic Bezier segment takes three points: two controls and its end.
constexpr int BezierPointsPerSegment = 3;

// Passes through `from` at t = 0 and `to` at t = 1; the outer two points only shape the tangents.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (from * 2.0f + (to - before) * t + (before * 2.0f - from * 5.0f + to * 4.0f - after) * t2 +
            (from * 3.0f - before - to * 3.0f + after) * t3) *
           0.5f;
}

Vector3 Bezier(Vector3 from, Vector3 control1, Vector3 control2, Vector3 to, float t)
{
    const float u = 1.0f - t;
    return from * (u * u * u) + control1 * (3.0f * u * u * t) + control2 * (3.0f * u * t * t) + to * (t * t * t);
}
} // namespace

PathTween::PathTween(Func<Vector3()> getter, Action<Vector3> setter, std::span<const Vector3> waypoints, float duration,
                     PathType type, int resolution)
    : PropertyTween(std::move(getter), std::move(setter), duration),
      m_Type(type),
      m_Resolution(std::max(resolution, 1)),
      m_Waypoints(waypoints.begin(), waypoints.end(), &Pool())
{
    if (m_Type == PathType::CubicBezier)
    {
        // A segment that lacks its end or a control is left out.
        m_Waypoints.resize(m_Waypoints.size() - m_Waypoints.size() % BezierPointsPerSegment);
    }
}

float PathTween::Capture()
{
    m_Start = m_Getter();
    m_Points.assign(1, m_Start);
    for (const Vector3 waypoint : m_Waypoints)
    {
        // Relative waypoints all count from the start value, not from one another.
        m_Points.push_back(options.isRelative ? m_Start + waypoint : waypoint);
    }
    m_End = m_Points.back();

    const int samples = segmentCount() * m_Resolution;
    m_Lengths.assign(1, 0.0f);
    Vector3 previous = m_Start;
    for (int sample = 1; sample <= samples; ++sample)
    {
        // A sample on a boundary belongs to the segment it ends, with t = 1. At resolution 10,
        // sample 10 is segment 0 at t = 1 and sample 11 is segment 1 at t = 0.1, so the last
        // sample never asks for a segment past the end.
        const Vector3 point = SegmentPoint((sample - 1) / m_Resolution,
                                           static_cast<float>((sample - 1) % m_Resolution + 1) / m_Resolution);
        m_Lengths.push_back(m_Lengths.back() + Vector3::Distance(previous, point));
        previous = point;
    }
    m_Length = m_Lengths.back();
    return m_Length;
}

void PathTween::Apply(const Moment& moment, bool)
{
    const float eased = moment.time < 0.0 ? 0.0f : Eased(moment.fraction);
    Vector3 value = PointAt(eased);
    if (loopType() == LoopType::Incremental)
    {
        // Each further loop starts where the one before it ended.
        value += (m_End - m_Start) * static_cast<float>(moment.loop);
    }
    if (options.snapping)
    {
        value = {Maths::Round(value.x), Maths::Round(value.y), Maths::Round(value.z)};
    }
    m_Setter(value);
}

Vector3 PathTween::PointAt(float share) const
{
    // Also covers a path without segments, whose table has a single entry and would give the clamp
    // below an upper bound of -1.
    if (m_Length <= 0.0f)
    {
        return m_Points.empty() ? Vector3::zero : m_Points.front();
    }
    const float distance = std::clamp(share, 0.0f, 1.0f) * m_Length;
    const auto after = std::ranges::upper_bound(m_Lengths, distance);
    // Steps back from the first sample beyond the distance. With lengths 0, 5, 10 and a share of
    // 0.75, the distance 7.5 gives sample 1, half way on. At the very end the search runs off the
    // table, and the clamp picks the last span instead.
    const int sample = std::clamp(static_cast<int>(after - m_Lengths.begin()) - 1, 0, CountOf(m_Lengths) - 2);
    const float span = m_Lengths[sample + 1] - m_Lengths[sample];
    const float within = span > 0.0f ? (distance - m_Lengths[sample]) / span : 0.0f;
    const int segment = sample / m_Resolution;
    return SegmentPoint(segment, (static_cast<float>(sample % m_Resolution) + within) / m_Resolution);
}

std::vector<Vector3> PathTween::DrawPoints(int subdivisionsPerSegment) const
{
    std::vector<Vector3> points;
    if (m_Points.empty())
    {
        return points;
    }
    const int steps = std::max(subdivisionsPerSegment, 1);
    for (int segment = 0; segment < segmentCount(); ++segment)
    {
        // Leaves out t = 1, which the next segment repeats as its start: 2 segments of 3 steps
        // give 7 points with the end.
        for (int step = 0; step < steps; ++step)
        {
            points.push_back(SegmentPoint(segment, static_cast<float>(step) / steps));
        }
    }
    points.push_back(m_Points.back());
    return points;
}

double PathTween::WaypointTime(int index) const
{
    if (m_Length <= 0.0f)
    {
        return 0.0;
    }
    // Counts segment ends, so on a Bezier path the controls have no index of their own.
    const int boundary = std::clamp(index, 0, segmentCount());
    return m_Lengths[boundary * m_Resolution] / m_Length * loopDuration();
}

int PathTween::segmentCount() const
{
    // This is -1 before the start value is taken; both branches below turn that into 0.
    const int steps = CountOf(m_Points) - 1;
    return m_Type == PathType::CubicBezier ? steps / BezierPointsPerSegment : std::max(steps, 0);
}

Vector3 PathTween::SegmentPoint(int segment, float t) const
{
    switch (m_Type)
    {
    case PathType::CatmullRom:
        return CatmullRom(ControlPoint(segment - 1), ControlPoint(segment), ControlPoint(segment + 1),
                          ControlPoint(segment + 2), t);
    case PathType::CubicBezier:
    {
        // Neighbouring segments share a point: segment 1 uses points 3 to 6.
        const int first = segment * BezierPointsPerSegment;
        return Bezier(m_Points[first], m_Points[first + 1], m_Points[first + 2], m_Points[first + 3], t);
    }
    default:
        return Vector3::Lerp(m_Points[segment], m_Points[segment + 1], t);
    }
}

Vector3 PathTween::ControlPoint(int index) const
{
    // The ends stand in for the missing neighbours.
    return m_Points[std::clamp(index, 0, CountOf(m_Points) - 1)];
}
} // namespace Engine
