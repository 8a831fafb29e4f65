#pragma once

#include "Core/Runtime/Spline/SplineSample.h"
#include "Engine/Maths/Quaternion.h"

#include <vector>

namespace Palomir
{
/// A baked point of a path in space.
struct SplineSampleSmall
{
    Vector3 position;
    Vector3 up;
    Vector3 forward;
    double percent = 0.0;

    explicit operator SplineSample() const
    {
        return {.position = position, .up = up, .forward = forward, .percent = percent};
    }

    void FastCopy(const SplineSampleSmall& sample) { *this = sample; }
    void FastCopy(const SplineSample& sample) { *this = {sample.position, sample.up, sample.forward, sample.percent}; }

    /// Both fall back on a world axis where up and forward coincide.
    Quaternion rotation() const;
    Vector3 right() const;

    /// The position and percent move linearly and the directions turn; t is clamped. A double t gives a compact sample
    /// and a float t a full one, whose colour and size are not written.
    static SplineSampleSmall Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, double t);
    static SplineSample Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, float t);
    static void Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, double t, SplineSampleSmall& result);
    static void Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, float t, SplineSample& result);

    /// Moves this sample towards b.
    void Lerp(const SplineSampleSmall& b, double t) { *this = Lerp(*this, b, t); }
    void Lerp(const SplineSampleSmall& b, float t) { Lerp(b, double{t}); }
};

/// A baked path in space, evaluated by interpolation alone. Keep `percent` in [0, 1]: one that falls outside the
/// samples raises RangeError. Without samples every result is zero.
struct SampleCollectionSmall
{
    std::vector<SplineSampleSmall> samples;

    void GetSamplingValues(double percent, int& sampleIndex, double& lerp) const;

    Vector3 EvaluatePosition(double percent) const;
    SplineSampleSmall Evaluate(double percent) const;
    void Evaluate(double percent, SplineSampleSmall& result) const { result = Evaluate(percent); }

    /// How far apart the first and last samples lie along z.
    float GetForwardDistance() const;

    /// Draws the path, for the owner to call.
    void OnDrawGizmosSelected() const;
};
} // namespace Palomir
