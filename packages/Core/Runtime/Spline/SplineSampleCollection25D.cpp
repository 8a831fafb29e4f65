/*
 * Interpolates a baked path: a fraction becomes a sample index and a remainder, and the two
 * neighbouring samples are blended. The stretched forms build on that result and take their z from
 * the blended percent of the samples, not from the fraction asked for.
 */
#include "Core/Runtime/Spline/SplineSampleCollection25D.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{
PMR_REFLECT(SplineSample25D)
{
    PMR_FIELD(position);
    PMR_FIELD(up);
    PMR_FIELD(percent);
}

PMR_REFLECT(SplineSampleCollection25D)
{
    PMR_FIELD(samples);
    PMR_FIELD(offset_z);
    PMR_FIELD(distance_z);
}

void SplineSample25D::FastCopy(const SplineSample& sample)
{
    *this = {sample.position.xy(), sample.up, static_cast<float>(sample.percent)};
}

void SplineSample25D::Lerp(const SplineSample25D& a, const SplineSample25D& b, float t, SplineSample25DResult& result)
{
    result.position = Vector3(Vector2::Lerp(a.position, b.position, t), result.position.z);
    result.percent = Maths::Lerp(a.percent, b.percent, t);
}

void SplineSampleCollection25D::GetSamplingValues(float percent, int& sampleIndex, float& lerp) const
{
    // With 5 samples and a percent of 0.6 the place is 4 * 0.6 = 2.4, so the index is 2 and the
    // lerp 0.4.
    LocateSample(samples.size(), percent, sampleIndex, lerp);
}

void SplineSampleCollection25D::Evaluate25D(float percent, SplineSample25DResult& result) const
{
    if (samples.empty())
    {
        result = {};
        return;
    }
    int index = 0;
    float lerp = 0.0f;
    GetSamplingValues(percent, index, lerp);
    // A percent of 1 gives the last index and a lerp of 0. Blending there would read one past the
    // end and raise RangeError, so an exact hit copies its sample.
    if (lerp > 0.0f)
    {
        SplineSample25D::Lerp(At(samples, index), At(samples, index + 1), lerp, result);
    }
    else
    {
        result.FastSample(At(samples, index));
    }
}

SplineSample25DResult SplineSampleCollection25D::Evaluate25D(float percent) const
{
    SplineSample25DResult result;
    Evaluate25D(percent, result);
    return result;
}

void SplineSampleCollection25D::Evaluate25D(float percent, float distanceZ, Vector3& pos, Vector3& forward) const
{
    constexpr float LookAhead = 0.01f;
    pos = StretchedPosition(percent, distanceZ);
    // The clamp shortens the look-ahead near the end: from 0.995 it reaches only to 1.
    forward = (StretchedPosition(Maths::Clamp01(percent + LookAhead), distanceZ) - pos).normalized();
}

Vector3 SplineSampleCollection25D::StretchedPosition(float percent, float distanceZ) const
{
    const SplineSample25DResult sample = Evaluate25D(percent);
    // A baked percent of 0.5 over a distance of 40 gives a z of 20.
    return Vector3(sample.position.xy(), Maths::Clamp01(sample.percent) * distanceZ);
}
} // namespace Palomir
