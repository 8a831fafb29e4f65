/*
 * Derives lengths, evenly spaced points, tangents and frames from nothing but a curve's GetPoint.
 * GetLengths caches a table of running lengths, and GetUtoTmapping searches it to turn a fraction
 * of the length into t. GetPointAt, GetTangentAt and ComputeFrenetFrames all go through that
 * mapping, so a stale table shifts their results too. The table is rebuilt when needsUpdate is set
 * or another number of divisions is asked for.
 */
#include "Core/Runtime/Curves/BaseCurve.h"

#include "Base/Errors.h"
#include "Engine/Maths/Quaternion.h"

#include <algorithm>

namespace Palomir::Curves
{
namespace
{
std::vector<Vector3> SampleEvenly(int divisions, auto sample)
{
    if (divisions < 0)
    {
        throw RangeError("A curve cannot have a negative number of divisions.");
    }
    // The start is sampled apart from the loop, so zero divisions never cause a division by zero.
    // Four divisions sample 0, 0.25, 0.5, 0.75 and 1.
    std::vector<Vector3> samples{sample(0.0f)};
    for (int step = 1; step <= divisions; ++step)
    {
        samples.push_back(sample(static_cast<float>(step) / static_cast<float>(divisions)));
    }
    return samples;
}

/// The world axis that is furthest from parallel to the direction; the later one on a tie.
Vector3 LeastAlignedAxis(Vector3 direction)
{
    // The larger of each component and its negative is its absolute value.
    const Vector3 size = Vector3::Max(direction, -direction);
    if (size.z <= std::min(size.x, size.y))
    {
        return Vector3::forward;
    }
    return size.y <= size.x ? Vector3::up : Vector3::right;
}

/// Carries a first normal along by the smallest turn from each tangent to the next.
std::vector<Vector3> TransportNormals(const std::vector<Vector3>& tangents)
{
    const Vector3 first = tangents.front();
    // The inner product is perpendicular to the tangent, and the outer one turns it a quarter
    // about the tangent. A tangent of (0, 0, 1) picks the up axis and gives the normal (0, -1, 0).
    std::vector<Vector3> normals{Vector3::Cross(first, Vector3::Cross(first, LeastAlignedAxis(first)).normalized())};
    for (std::size_t i = 1; i < tangents.size(); ++i)
    {
        const Vector3 axis = Vector3::Cross(tangents[i - 1], tangents[i]).normalized();
        normals.push_back(Quaternion::AngleAxis(Vector3::Angle(tangents[i - 1], tangents[i]), axis) * normals.back());
    }
    return normals;
}

/// Spreads the twist between the last normal and the first evenly over the curve.
void CloseSeam(const std::vector<Vector3>& tangents, std::vector<Vector3>& normals)
{
    const float twist = Vector3::SignedAngle(normals.back(), normals.front(), tangents.front());
    // The first normal stays put and the last takes the whole twist: with five normals and a twist
    // of 40 degrees, the turns are 10, 20, 30 and 40. A single normal skips the loop, and so the
    // division by zero.
    for (std::size_t i = 1; i < normals.size(); ++i)
    {
        const float share = static_cast<float>(i) / static_cast<float>(normals.size() - 1);
        normals[i] = Quaternion::AngleAxis(twist * share, tangents[i]) * normals[i];
    }
}
} // namespace

Vector3 BaseCurve::GetPointAt(float u)
{
    return GetPoint(GetUtoTmapping(u));
}

std::vector<Vector3> BaseCurve::GetPoints(int divisions) const
{
    return SampleEvenly(divisions, [this](float t) { return GetPoint(t); });
}

std::vector<Vector3> BaseCurve::GetSpacedPoints(int divisions)
{
    return SampleEvenly(divisions, [this](float u) { return GetPointAt(u); });
}

float BaseCurve::GetLength()
{
    return GetLengths().back();
}

const std::vector<float>& BaseCurve::GetLengths(int divisions)
{
    if (needsUpdate || cacheArcLengths.empty() || std::ssize(cacheArcLengths) - 1 != divisions)
    {
        const std::vector<Vector3> points = GetPoints(divisions);
        cacheArcLengths.assign(points.size(), 0.0f);
        for (std::size_t i = 1; i < points.size(); ++i)
        {
            // Adds up straight chords, so a bend measures slightly short; more divisions come
            // closer.
            cacheArcLengths[i] = cacheArcLengths[i - 1] + Vector3::Distance(points[i - 1], points[i]);
        }
        needsUpdate = false;
    }
    return cacheArcLengths;
}

void BaseCurve::UpdateArcLengths()
{
    // The flag is needed because a table of the right size would otherwise be taken as current.
    needsUpdate = true;
    GetLengths();
}

float BaseCurve::GetUtoTmapping(float u, float distance)
{
    const std::vector<float>& lengths = GetLengths();
    const float target = distance != 0.0f ? distance : u * lengths.back();
    // On a curve of zero length, u = 1 passes this test and reaches the return of 1 below, while
    // smaller fractions give 0.
    if (target <= 0.0f && u < 1.0f)
    {
        return 0.0f;
    }
    // Starting at the second entry guarantees an entry before the match. That match is strictly
    // greater than the target, so the interval has a width to interpolate over.
    const auto end = std::upper_bound(lengths.begin() + 1, lengths.end(), target);
    if (end == lengths.end())
    {
        return 1.0f;
    }
    const auto start = end - 1;
    // On a straight curve with lengths 0, 1, 2 up to 200, a target of 50.5 lies halfway between
    // entries 50 and 51, which gives 50.5 / 200 = 0.2525.
    return (static_cast<float>(start - lengths.begin()) + Maths::InverseLerp(*start, *end, target)) /
           ArcLengthDivisions;
}

Vector3 BaseCurve::GetTangent(float t, Vector3) const
{
    constexpr float Step = 0.0001f;
    // A central difference that becomes one-sided at the ends, where the clamp keeps both samples
    // on the curve.
    return (GetPoint(std::min(t + Step, 1.0f)) - GetPoint(std::max(t - Step, 0.0f))).normalized();
}

Vector3 BaseCurve::GetTangentAt(float u, Vector3)
{
    return GetTangent(GetUtoTmapping(u));
}

FrenetFrames BaseCurve::ComputeFrenetFrames(int segments, bool closed)
{
    FrenetFrames frames;
    frames.tangents = SampleEvenly(segments, [this](float u) { return GetTangentAt(u); });
    frames.normals = TransportNormals(frames.tangents);
    if (closed)
    {
        CloseSeam(frames.tangents, frames.normals);
    }
    // Done after the seam is closed, so that the binormals follow the twisted normals.
    std::ranges::transform(frames.tangents, frames.normals, std::back_inserter(frames.binormals), Vector3::Cross);
    return frames;
}
} // namespace Palomir::Curves
