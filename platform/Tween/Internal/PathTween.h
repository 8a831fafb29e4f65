#pragma once

#include "Tween/Internal/ValueTween.h"

#include <span>
#include <vector>

namespace Engine
{
/// Moves a point from where it is through waypoints. Before easing it runs at an even speed along the length of the
/// path, which is measured over a number of samples per segment when the start value is taken.
class PathTween final : public PropertyTween<Vector3>
{
public:
    PathTween(Func<Vector3()> getter, Action<Vector3> setter, std::span<const Vector3> waypoints, float duration,
              PathType type, int resolution);

    /// 0 until the start value is taken.
    float length() const { return m_Length; }

    /// The point at a share of the length, which is clamped to [0, 1].
    Vector3 PointAt(float share) const;

    /// The start of every segment, then the samples within it, then the end of the path.
    std::vector<Vector3> DrawPoints(int subdivisionsPerSegment) const;

    /// Seconds into a loop at which the path reaches a waypoint, before easing. The start value is waypoint 0.
    double WaypointTime(int index) const;

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    int segmentCount() const;
    Vector3 SegmentPoint(int segment, float t) const;
    Vector3 ControlPoint(int index) const;

    PathType m_Type;
    int m_Resolution;
    float m_Length = 0.0f;
    std::pmr::vector<Vector3> m_Waypoints{&Pool()}; ///< As given, which may be relative.
    std::pmr::vector<Vector3> m_Points{&Pool()};    ///< The start value, then the waypoints in world terms.
    std::pmr::vector<float> m_Lengths{&Pool()};     ///< The length up to every sample, the first being 0.
};
} // namespace Engine
