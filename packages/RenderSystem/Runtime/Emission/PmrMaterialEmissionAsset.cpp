/*
 * Blends two emission colours by a curve read at the elapsed time. The blend is a static function
 * that gets every setting as an argument, so the asset and the emission behaviour, which stores
 * its own settings, reach the same colour from the same values.
 */
#include "RenderSystem/Runtime/Emission/PmrMaterialEmissionAsset.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

namespace Palomir
{

PMR_REFLECT(PmrMaterialEmissionAsset, SettingsAsset)
{
    PMR_FIELD(m_FromEmissionColor);
    PMR_FIELD(m_ToEmissionColor);
    PMR_FIELD(m_EmissionColorCurve);
    PMR_FIELD(m_EmissionTimeDuration);
    PMR_FIELD(m_NormalizeTime);
}

Color PmrMaterialEmissionAsset::EmissionColorAt(Color from, Color to, const AnimationCurve& curve, float duration,
                                                bool normalizeTime, float timePassed)
{
    // With a duration of 4, 1 second passed reads the curve at 0.25 when normalised and at 1
    // otherwise.
    const float time = normalizeTime ? timePassed / duration : timePassed;
    const float factor = Maths::Clamp01(curve.Evaluate(time));
    return Color(from.r + (to.r - from.r) * factor, from.g + (to.g - from.g) * factor,
                 from.b + (to.b - from.b) * factor, from.a + (to.a - from.a) * factor);
}

Color PmrMaterialEmissionAsset::GetColor(float timePassed) const
{
    return EmissionColorAt(m_FromEmissionColor, m_ToEmissionColor, m_EmissionColorCurve, m_EmissionTimeDuration,
                           m_NormalizeTime, timePassed);
}

} // namespace Palomir
