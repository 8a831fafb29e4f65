#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Color.h"
#include "Engine/Objects/Asset.h"

namespace Palomir
{

/// How a glow runs: a curve over time that blends between two emission colours, for a duration or for ever.
class PmrMaterialEmissionAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// The curve at the time (divided by the duration when the time is normalised), clamped to 0..1, as a blend from
    /// `from` to `to` on all four channels. The emission behaviour works its colour out with this too.
    static Color EmissionColorAt(Color from, Color to, const AnimationCurve& curve, float duration, bool normalizeTime,
                                 float timePassed);

    Color GetColor(float timePassed) const;
    float duration() const { return m_EmissionTimeDuration; }

private:
    Color m_FromEmissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color m_ToEmissionColor{1.0f, 1.0f, 1.0f, 1.0f};
    AnimationCurve m_EmissionColorCurve;
    float m_EmissionTimeDuration = -1.0f; ///< Seconds; 0 or less is endless.
    bool m_NormalizeTime = false;
};

} // namespace Palomir
