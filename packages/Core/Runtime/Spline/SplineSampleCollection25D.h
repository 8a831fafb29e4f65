#pragma once

#include "Core/Runtime/Spline/SplineSample.h"

#include <vector>

namespace Palomir
{
struct SplineSample25DResult;

/// A baked point of a 2.5D path.
struct SplineSample25D
{
    Vector2 position; ///< Sideways and up from the line of the shot.
    Vector3 up;
    float percent = 0.0f; ///< The progress along that line.

    void FastCopy(const SplineSample25D& sample) { *this = sample; }
    void FastCopy(const SplineSample& sample);

    /// Writes only the result's position x and y and its percent; t is clamped.
    static void Lerp(const SplineSample25D& a, const SplineSample25D& b, float t, SplineSample25DResult& result);
};

struct SplineSample25DResult
{
    Vector3 position;
    Vector3 up;
    float percent = 0.0f;

    void FastSample(const SplineSample25D& sample) { *this = {Vector3(sample.position), sample.up, sample.percent}; }
};

/// A baked 2.5D path, evaluated by interpolation alone. Keep `percent` in [0, 1]: one that falls outside the samples
/// raises RangeError. Without samples every result is zero.
struct SplineSampleCollection25D
{
    std::vector<SplineSample25D> samples;
    float offset_z = 0.0f;   ///< Where the editor draws the start.
    float distance_z = 0.0f; ///< Carried for the authoring tools.

    void GetSamplingValues(float percent, int& sampleIndex, float& lerp) const;

    /// The z of the result is 0.
    Vector3 EvaluatePosition(float percent) const { return Evaluate25D(percent).position; }

    /// Between two samples, the result keeps the up and the position z that it came with.
    void Evaluate25D(float percent, SplineSample25DResult& result) const;
    SplineSample25DResult Evaluate25D(float percent) const;

    /// The same as Evaluate25D; `pos_z` is ignored.
    void Evaluate(float percent, float pos_z, SplineSample25DResult& result) const { Evaluate25D(percent, result); }

    /// Stretches the path along z over `distanceZ`. `forward` looks a hundredth of the path ahead, so it is zero at 1.
    void Evaluate25D(float percent, float distanceZ, Vector3& pos, Vector3& forward) const;

    /// The position of the stretched path alone.
    Vector3 StretchedPosition(float percent, float distanceZ) const;
};
} // namespace Palomir
