#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

#include <memory>
#include <vector>

namespace Palomir
{
/// Gives the position and facing at a fraction of a path through way points. Every segment takes an equal share of the
/// path, however long it is. Evaluating does not allocate.
class PmrWayPointEval : public virtual Object
{
public:
    enum class Interpolation : std::int32_t
    {
        Linear = 0,
        SmoothStep = 1,
        CatmullRom = 2,
    };

    struct WayPoint
    {
        Vector3 position;
        Vector3 forward; ///< The unit direction from the start of the segment to the position; zero at that start.

        constexpr WayPoint() = default;
        constexpr explicit WayPoint(Vector3 v, Vector3 f = Vector3::zero) : position(v), forward(f) {}
    };

    /// The points are shared, not copied: the caller may move them between evaluations.
    void Initialize(std::shared_ptr<const std::vector<Vector3>> points, bool isLooped, Interpolation interpolationMode);

    int numberOfCurves() const;

    /// Counts the first point of a looped path twice, which realNumberOfPoints does not.
    int numberOfPoints() const;
    int realNumberOfPoints() const;

    /// Wraps the index once on a looped path and clamps it on an open one; -1 without points.
    int GetPointIndex(int index) const;

    /// Raises RangeError when GetPointIndex gives no point.
    Vector3 GetPoint(int index) const;

    /// Keeps the signed fraction on a looped path, where 1 stays 1, and clamps on an open one.
    float ParsePercentage(float percentage) const;

    /// At 1 and above this gives the last point, on a looped path too. Fewer than two points log an error.
    WayPoint GetPathPosition(float percentage, bool ignoreNormalisation) const;

    /// Draws the way points, for the owner to call.
    void OnDrawGizmosSelected() const;

    bool looped = true; ///< Whether the path closes from its last point back to its first.
    Interpolation interpolation = Interpolation::CatmullRom;

private:
    WayPoint EvaluateSegment(int index, float t) const;

    std::shared_ptr<const std::vector<Vector3>> m_Points;
};
} // namespace Palomir
