#pragma once

#include "Core/Runtime/Spline/BSplinePath25DPathData.h"
#include "Engine/Maths/Quaternion.h"

#include <span>

namespace Engine
{
class Transform;
}

namespace Palomir
{
struct BSplinePoint
{
    Vector3 position;
    Vector3 normal = Vector3::up;
};

struct BSplineSample
{
    Vector3 position;
    Vector3 up;
    Vector3 forward;
};

/// Samples a uniform cubic B-spline that begins and ends exactly on its first and last points and is drawn towards the
/// ones between. Keep one and initialise it for each flight: it allocates only for more points than it has ever held.
class BSplinePath25DEvaluator : public virtual Object
{
public:
    /// The ends are in world space, the middle points in the space of the transform.
    void Initialize(Vector3 startPos, std::span<const Vector3> midControlPoints, Vector3 endPos,
                    const Transform& transform);

    /// The ends are in world space with their offsets applied; the middle points are in the frame of a shot that has
    /// this rotation and covers this distance.
    void Initialize(const BSplinePath25DPathData& pathData, Vector3 startPos, bool didAddStartOffset,
                    std::span<const Vector3> midControlPoints, Vector3 endPos, float distance, Quaternion rotation);

    /// `percent` is clamped to [0, 1] and then eased. A path without points gives zeros.
    void Evaluate(float percent, BSplineSample& sample, Ease easeFunc) const;

    Vector3 EvaluatePosition(float percent) const;
    void EvaluatePosition(float percent, Vector3& position) const { position = EvaluatePosition(percent); }

    /// How many samples the whole path has at the sample rate.
    int iterations() const { return (pointCount() - 1) * (sampleRate - 1) + 1; }

    /// Draws the path and its control points, for the owner to call.
    void OnDrawGizmosSelected() const;

    int sampleRate = 10; ///< Samples per segment; it sets the step over which the forward direction is measured.

private:
    int pointCount() const { return static_cast<int>(m_Points.size()); }
    void SetPoints(Vector3 startPos, std::span<const Vector3> midControlPoints, Vector3 endPos, auto toWorld);
    Vector3 ControlPoint(int index) const;
    Vector3 UpAt(float percent) const;
    Vector3 ForwardAt(float percent, Vector3 position) const;
    void DrawSamples() const;

    std::vector<BSplinePoint> m_Points;
    float m_Distance = 0.0f; ///< What is left of the shot's distance after the start offset.
};
} // namespace Palomir
