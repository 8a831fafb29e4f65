#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Objects/Asset.h"

namespace Engine
{
class FramingTransposer;
} // namespace Engine

namespace Palomir
{

/// Moves a body's damping, along a curve over seconds, between its usual values (at 0) and this asset's (at 1).
class RigMapCameraDampingCurveAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    bool isEnable() const { return m_IsEnable && (m_ChangeXDamping || m_ChangeYDamping || m_ChangeZDamping); }

    /// Writes the damping for that time, and answers whether the curve is over. A curve without keys is over at once,
    /// and switches the asset off.
    bool OnUpdate(FramingTransposer& body, Vector3 defaultDamping, float time);

private:
    static constexpr float k_NotMeasured = -1.0f;

    bool m_ChangeXDamping = false;
    float m_XDamping = 0.0f;
    bool m_ChangeYDamping = false;
    float m_YDamping = 0.0f;
    bool m_ChangeZDamping = false;
    float m_ZDamping = 0.0f;
    AnimationCurve m_CameraDampingAnimationCurve;
    float m_CameraDampingAnimationTimeLength = k_NotMeasured;
    bool m_IsEnable = true;
};

} // namespace Palomir
