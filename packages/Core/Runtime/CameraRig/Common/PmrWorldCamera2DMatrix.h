#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <string_view>

namespace Palomir
{

/// Keeps the global shader matrices that turn flat sprites to the camera's angles. Outside the editor it writes them,
/// late in the frame, only when the angles have changed; they count as zero to begin with.
class PmrWorldCamera2DMatrix : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Where an angle comes from.
    enum class AngleMode
    {
        None = 0, ///< It is 0.
        FixedAngle = 1,
        Source = 2,
        SourceOffset = 3, ///< The source's plus the fixed one.
        SourceInverse = 4,
    };

    bool IsFixedMode() const { return m_FixedModeX == AngleMode::FixedAngle && m_FixedModeY == AngleMode::FixedAngle; }

    /// The automatic stretch at the angles last applied; infinite for a level camera.
    float debugAutoBackprojectionScale() const;

    float angleX = 0.0f; ///< Degrees.
    float angleY = 0.0f;

protected:
    void LateUpdate() override;

private:
    float AngleOf(AngleMode mode, float fixedAngle, float Vector3::* axis) const;
    void WriteMatrices();

    Ref<Transform> m_SourceTransform;
    AngleMode m_FixedModeX = AngleMode::FixedAngle;
    AngleMode m_FixedModeY = AngleMode::FixedAngle;
    bool m_UseBackprojectionOnYAxis = true; ///< Stretches the sprites upwards instead of tilting them.
    bool m_AutoUseBackprojectionScale = true;
    float m_CustomBackprojectionScale = 1.0f;
    float m_RefelctAngleXScale = 0.0f; ///< The factor of the x angle in the reflection's matrix.

    // Shader property ids; 0 until first needed.
    int m_ModelMatrix2D_PID = 0;
    int m_ModelMatrix2D_ROTY_PID = 0;
    int m_ModelMatrix2D_Reflect_PID = 0;

    Vector3 m_CurrentAngle;
};

} // namespace Palomir
