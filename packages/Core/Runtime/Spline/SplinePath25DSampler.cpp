/*
 * Puts an easing step in front of the baked sample collection: a time is eased, clamped to [0, 1]
 * and handed to the collection, which does the interpolation. The gizmo drawing uses both routes,
 * raw fractions for the line and eased ones for the markers.
 */
#include "Core/Runtime/Spline/SplinePath25DSampler.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/DebugDrawing/Gizmos.h"

#include <algorithm>

namespace Palomir
{
PMR_REFLECT(SplinePath25DSampler::UserData)
{
    PMR_FIELD(type);
    PMR_FIELD(id);
    PMR_FIELD(intData);
    PMR_FIELD(stringData);
}

PMR_REFLECT(SplinePath25DSampler)
{
    PMR_FIELD(sampleCollection);
    PMR_FIELD(intIdData);
    PMR_FIELD(name);
    PMR_FIELD(nameId);
    PMR_FIELD(easeFunc);
    PMR_FIELD(designDuration);
    PMR_FIELD(designDistance);
    PMR_FIELD(startAt);
    PMR_FIELD(jsonData);
    PMR_FIELD(reverse);
}

std::int32_t SplinePath25DSampler::GetIntIdByType(std::int32_t type) const
{
    const auto found = std::ranges::find(intIdData, type, &UserData::type);
    return found != intIdData.end() ? found->id : 0;
}

SplineSample25DResult SplinePath25DSampler::Evaluate(float evaluateTime, float pos_z) const
{
    // The collection ignores `pos_z`, so the z of the returned position stays at the 0 that this
    // fresh result starts with.
    SplineSample25DResult result;
    sampleCollection.Evaluate(EasedTime(evaluateTime), pos_z, result);
    return result;
}

void SplinePath25DSampler::Evaluate25D(float percent, float distanceZ, Vector3& pos, Vector3& forward) const
{
    sampleCollection.Evaluate25D(EasedTime(percent), distanceZ, pos, forward);
}

float SplinePath25DSampler::EasedTime(float time) const
{
    // The clamp comes after the easing because some curves overshoot their end values, and the
    // collection raises RangeError for a fraction outside the samples.
    return Maths::Clamp01(EasedValue(0.0f, 1.0f, time, easeFunc));
}

void SplinePath25DSampler::OnDrawGizmosSelected(float scaleDistance, float gizmosDrawMax) const
{
    const auto& samples = sampleCollection.samples;
    if (samples.empty())
    {
        return;
    }
    // The offset shifts only the drawing; the evaluated positions do not contain it.
    const Vector3 shift(0.0f, 0.0f, sampleCollection.offset_z);
    const auto pointAt = [&](float percent) {
        return sampleCollection.StretchedPosition(percent, scaleDistance) + shift;
    };
    Gizmos::DrawSphere(Vector3::zero, 0.1f);
    Gizmos::DrawWireCube(Vector3(samples.front().position) + shift, Vector3::one * 0.25f);

    const auto count = static_cast<float>(samples.size());
    // With 10 samples and a share of 0.5 this draws 5 segments. The cap at 1 keeps (i + 1) / count
    // from passing 1, which the collection would reject.
    for (int i = 0; i < Maths::RoundToInt(count * std::min(gizmosDrawMax, 1.0f)); ++i)
    {
        const float percent = static_cast<float>(i) / count;
        // The line takes the fraction without easing, while the spheres below take it eased, so
        // their spacing shows the ease.
        DebugLines::DrawLine(pointAt(percent), pointAt(static_cast<float>(i + 1) / count), Color::yellow);

        Vector3 position;
        Vector3 forward;
        Evaluate25D(percent, scaleDistance, position, forward);
        Gizmos::DrawSphere(position + shift, 0.05f);
        DebugLines::DrawLine(position + shift, position + shift + forward, Color(0.0f, 0.0f, percent));
    }
    // Drawn at the full distance even when the share cuts the line short.
    Gizmos::DrawWireSphere(Vector3(samples.back().position, scaleDistance) + shift, 0.25f);
}
} // namespace Palomir
