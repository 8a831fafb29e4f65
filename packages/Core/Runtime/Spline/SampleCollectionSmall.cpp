/*
 * Evaluates a baked path by finding the two samples around a fraction and blending them.
 * GetSamplingValues supplies an index and a share, and the Sample template passes the two
 * neighbours to a blend function, either for the position alone or for the whole sample. The Lerp
 * variants all end in the one that takes a double and returns a compact sample. Rotation and right
 * are not stored but worked out from up and forward.
 */
#include "Core/Runtime/Spline/SampleCollectionSmall.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/DebugDrawing/Gizmos.h"

namespace Palomir
{
PMR_REFLECT(SplineSampleSmall)
{
    PMR_FIELD(position);
    PMR_FIELD(up);
    PMR_FIELD(forward);
    PMR_FIELD(percent);
}

PMR_REFLECT(SampleCollectionSmall)
{
    PMR_FIELD(samples);
}

namespace
{
Vector3 LerpPosition(const SplineSampleSmall& a, const SplineSampleSmall& b, double t)
{
    // The blend runs in double and is narrowed to float only at the end.
    return Vector3::Combine(a.position, b.position,
                            [t](double from, double to) { return static_cast<float>(std::lerp(from, to, t)); });
}

/// Calls `blend` with the two samples around the fraction and the share of the way between them.
template <class Result>
Result Sample(const SampleCollectionSmall& path, double percent,
              Result (*blend)(const SplineSampleSmall&, const SplineSampleSmall&, double))
{
    if (path.samples.empty())
    {
        return {};
    }
    int index = 0;
    double lerp = 0.0;
    path.GetSamplingValues(percent, index, lerp);
    // A share of 0 reads the same sample twice. With 5 samples, index 4 is therefore valid at the
    // very end, and a sample 5 is not asked for.
    return blend(At(path.samples, index), At(path.samples, lerp > 0.0 ? index + 1 : index), lerp);
}
} // namespace

Quaternion SplineSampleSmall::rotation() const
{
    if (!Vector3::Approximately(up, forward))
    {
        return Quaternion::LookRotation(forward, up);
    }
    // When both directions are world up, world up cannot serve as the second axis, so back takes
    // its place.
    return Vector3::Approximately(up, Vector3::up) ? Quaternion::LookRotation(Vector3::up, Vector3::back)
                                                   : Quaternion::LookRotation(forward);
}

Vector3 SplineSampleSmall::right() const
{
    if (!Vector3::Approximately(up, forward))
    {
        // The order of the operands matters: up (0, 1, 0) and forward (0, 0, 1) give (1, 0, 0),
        // and swapped they would give left.
        return Vector3::Cross(up, forward).normalized();
    }
    // This agrees with rotation(): back (0, 0, -1) crossed with up (0, 1, 0) is (1, 0, 0).
    return Vector3::Approximately(up, Vector3::up) ? Vector3::right : Vector3::Cross(Vector3::up, forward).normalized();
}

SplineSampleSmall SplineSampleSmall::Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, double t)
{
    // Returning an end as it is clamps t and spares the turning of the directions.
    if (t <= 0.0 || t >= 1.0)
    {
        return t <= 0.0 ? a : b;
    }
    const auto turn = static_cast<float>(t);
    return {LerpPosition(a, b, t), Vector3::Slerp(a.up, b.up, turn), Vector3::Slerp(a.forward, b.forward, turn),
            std::lerp(a.percent, b.percent, t)};
}

SplineSample SplineSampleSmall::Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, float t)
{
    // Widening t selects the double overload; a plain float would call this same function again
    // without end.
    return SplineSample(Lerp(a, b, double{t}));
}

void SplineSampleSmall::Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, double t,
                             SplineSampleSmall& result)
{
    result = Lerp(a, b, t);
}

void SplineSampleSmall::Lerp(const SplineSampleSmall& a, const SplineSampleSmall& b, float t, SplineSample& result)
{
    const SplineSampleSmall blend = Lerp(a, b, double{t});
    // The whole struct is replaced, so the old colour and size are passed back in to survive.
    result = {blend.position, blend.up, blend.forward, result.color, result.size, blend.percent};
}

void SampleCollectionSmall::GetSamplingValues(double percent, int& sampleIndex, double& lerp) const
{
    LocateSample(samples.size(), percent, sampleIndex, lerp);
}

Vector3 SampleCollectionSmall::EvaluatePosition(double percent) const
{
    return Sample(*this, percent, LerpPosition);
}

SplineSampleSmall SampleCollectionSmall::Evaluate(double percent) const
{
    // Lerp is overloaded, and the explicit result type selects the form that fits the blend
    // parameter.
    return Sample<SplineSampleSmall>(*this, percent, SplineSampleSmall::Lerp);
}

float SampleCollectionSmall::GetForwardDistance() const
{
    // The absolute value makes the direction irrelevant: a path from z 12 to z 2 gives 10.
    return samples.empty() ? 0.0f : std::abs(samples.back().position.z - samples.front().position.z);
}

void SampleCollectionSmall::OnDrawGizmosSelected() const
{
    if (samples.empty())
    {
        return;
    }
    // A cube marks the start and a sphere the end, which shows the way the path runs.
    Gizmos::DrawWireCube(samples.front().position, Vector3::one * 0.25f);
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        if (i > 0)
        {
            DebugLines::DrawLine(samples[i - 1].position, samples[i].position, Color::yellow);
        }
        DebugLines::DrawLine(samples[i].position, samples[i].position + samples[i].forward, Color::blue);
    }
    Gizmos::DrawWireSphere(samples.back().position, 0.25f);
}
} // namespace Palomir
