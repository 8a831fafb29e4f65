/*
 * Works out an x and a y angle each frame, from fixed fields, a source transform or both, and
 * turns them into global shader matrices. `LateUpdate` compares the new angles with the last ones
 * applied, stores them, and only then writes the matrices, since the writing and the automatic
 * stretch both read the stored angles. Each property id is looked up at its first use.
 */
#include "Core/Runtime/CameraRig/Common/PmrWorldCamera2DMatrix.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrWorldCamera2DMatrix::AngleMode, None, FixedAngle, Source, SourceOffset, SourceInverse);

PMR_REFLECT(PmrWorldCamera2DMatrix, Behaviour)
{
    PMR_FIELD(angleX);
    PMR_FIELD(angleY);
    PMR_FIELD(m_SourceTransform);
    PMR_FIELD(m_FixedModeX);
    PMR_FIELD(m_FixedModeY);
    PMR_FIELD(m_UseBackprojectionOnYAxis);
    PMR_FIELD(m_AutoUseBackprojectionScale);
    PMR_FIELD(m_CustomBackprojectionScale);
    PMR_FIELD(m_RefelctAngleXScale);
}

namespace
{

void SetGlobalMatrix(int& id, std::string_view name, Quaternion rotation, float heightScale = 1.0f)
{
    if (id == 0)
    {
        id = Shader::PropertyToID(name);
    }
    Shader::globals().SetMatrix(id, Matrix4x4::TRS(Vector3::zero, rotation, {1.0f, heightScale, 1.0f}));
}

} // namespace

float PmrWorldCamera2DMatrix::debugAutoBackprojectionScale() const
{
    // The x angle is in degrees: 90 gives 1, no stretch, and 30 gives 1 / 0.5 = 2.
    return 1.0f / Elementary::Sin(m_CurrentAngle.x * Maths::Deg2Rad);
}

void PmrWorldCamera2DMatrix::LateUpdate()
{
    const Vector3 angles(AngleOf(m_FixedModeX, angleX, &Vector3::x), AngleOf(m_FixedModeY, angleY, &Vector3::y), 0.0f);
    // The comparison is with the angles last applied, not last seen, so a slow drift adds up until
    // it counts. In the editor the matrices are written every frame.
    if (Vector3::Approximately(angles, m_CurrentAngle) && !Application::isEditor())
    {
        return;
    }
    PmrGameFrame::cameraAngleChangedFrameCount = Time::frameCount();
    m_CurrentAngle = angles;
    WriteMatrices();
}

float PmrWorldCamera2DMatrix::AngleOf(AngleMode mode, float fixedAngle, float Vector3::* axis) const
{
    // The source is read only in the modes that call this, so `None` and `FixedAngle` work without
    // a source transform.
    const auto sourceAngle = [&] { return m_SourceTransform->eulerAngles().*axis; };
    switch (mode)
    {
    case AngleMode::FixedAngle:
        return fixedAngle;
    case AngleMode::Source:
        return sourceAngle();
    case AngleMode::SourceOffset:
        return sourceAngle() + fixedAngle;
    case AngleMode::SourceInverse:
        return -sourceAngle();
    default:
        return 0.0f;
    }
}

void PmrWorldCamera2DMatrix::WriteMatrices()
{
    const Quaternion yaw = Quaternion::Euler(0.0f, m_CurrentAngle.y, 0.0f);
    if (m_UseBackprojectionOnYAxis)
    {
        const float stretch =
            m_AutoUseBackprojectionScale ? debugAutoBackprojectionScale() : m_CustomBackprojectionScale;
        SetGlobalMatrix(m_ModelMatrix2D_PID, "_ModelMatrix2D", yaw, stretch);
    }
    else
    {
        SetGlobalMatrix(m_ModelMatrix2D_PID, "_ModelMatrix2D", Quaternion::Euler(m_CurrentAngle));
        // Only the tilted mode needs a separate matrix with the y turn alone; with backprojection
        // `_ModelMatrix2D` already leaves the tilt out.
        SetGlobalMatrix(m_ModelMatrix2D_ROTY_PID, "_ModelMatrix2D_ROTY", yaw);
    }
    // With a factor of 0 the reflection has the y turn alone; with -1, an x angle of 30 becomes
    // -30.
    SetGlobalMatrix(m_ModelMatrix2D_Reflect_PID, "_ReflectModelMatrix2D",
                    Quaternion::Euler(m_CurrentAngle.x * m_RefelctAngleXScale, m_CurrentAngle.y, 0.0f));
}

} // namespace Palomir
