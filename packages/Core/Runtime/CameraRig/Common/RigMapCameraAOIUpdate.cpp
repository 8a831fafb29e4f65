/*
 * Accumulates frame time and, once per interval, compares the flattened view direction with the
 * one last reported. A large enough turn, or the first check after a restart, stores the new
 * heading and sends the offset to the callback.
 */
#include "Core/Runtime/CameraRig/Common/RigMapCameraAOIUpdate.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT_ENUM(RigMapCameraAOIUpdate::FloatToIntMode, None, RoundToInt);

PMR_REFLECT(RigMapCameraAOIUpdate, Behaviour)
{
    PMR_FIELD(m_ForwardSource);
    PMR_FIELD(m_OffsetDistance);
    PMR_FIELD(m_Interval);
    PMR_FIELD(m_DotValue);
    PMR_FIELD(m_AOIRadius);
    PMR_FIELD(m_AOIRadiusTestDrawGizmo);
    PMR_FIELD(m_AOIRadiusTest);
    PMR_FIELD(m_FloatToIntMode);
}

void RigMapCameraAOIUpdate::Setup(float interval, float offsetDistance, float radius, float dotValue, bool restart)
{
    m_Interval = interval;
    m_OffsetDistance = offsetDistance;
    m_AOIRadius = radius;
    m_DotValue = dotValue;
    if (interval < 0.0f || restart)
    {
        Restart();
    }
}

void RigMapCameraAOIUpdate::Restart()
{
    m_TimePassed = 0.0f;
    m_FirstTime = true;
}

void RigMapCameraAOIUpdate::Update()
{
    if (m_Interval < 0.0f)
    {
        return;
    }
    if (!PmrGameFrame::mainPlayerTransform())
    {
        Restart();
        return;
    }
    m_TimePassed += Time::deltaTime();
    if (m_TimePassed >= m_Interval)
    {
        // The excess over the interval is dropped, so a long frame leads to one check, not
        // several. An interval of 0 checks every frame.
        m_TimePassed = 0.0f;
        Check();
    }
}

void RigMapCameraAOIUpdate::Check()
{
    const Vector3 forward = m_ForwardSource->forward();
    // Height is left out, so looking up or down does not count as a turn.
    const Vector3 heading = Vector3(forward.x, 0.0f, forward.z).normalized();
    // For unit vectors the dot product is the cosine of the angle: 0.95 lets turns of up to about
    // 18 degrees pass. `m_Forward` changes only with a report, so small turns add up.
    if (!m_FirstTime && Vector3::Dot(heading, m_Forward) > m_DotValue)
    {
        return;
    }
    m_FirstTime = false;
    m_Forward = heading;
    m_Offset = heading * m_OffsetDistance;
    if (m_FloatToIntMode == FloatToIntMode::RoundToInt)
    {
        m_Offset = {Maths::Round(m_Offset.x), 0.0f, Maths::Round(m_Offset.z)};
    }
    if (onAOIChangeFunc)
    {
        onAOIChangeFunc(m_Offset.x, m_Offset.y, m_Offset.z, -1.0f, -1.0f, -1.0f);
    }
}

} // namespace Palomir
