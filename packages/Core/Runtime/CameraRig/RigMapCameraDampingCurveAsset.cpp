/*
 * Lists the damping asset's fields for reflection, and blends a body's damping axis by axis along
 * a curve whose length is measured once and then kept.
 */
#include "Core/Runtime/CameraRig/RigMapCameraDampingCurveAsset.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/VirtualCamera.h"

namespace Palomir
{

PMR_REFLECT(RigMapCameraDampingCurveAsset, SettingsAsset)
{
    PMR_FIELD(m_ChangeXDamping);
    PMR_FIELD(m_XDamping);
    PMR_FIELD(m_ChangeYDamping);
    PMR_FIELD(m_YDamping);
    PMR_FIELD(m_ChangeZDamping);
    PMR_FIELD(m_ZDamping);
    PMR_FIELD(m_CameraDampingAnimationCurve);
    PMR_FIELD(m_CameraDampingAnimationTimeLength);
    PMR_FIELD(m_IsEnable);
}

bool RigMapCameraDampingCurveAsset::OnUpdate(FramingTransposer& body, Vector3 defaultDamping, float time)
{
    if (m_CameraDampingAnimationTimeLength == k_NotMeasured)
    {
        // Without keys there is no end time to measure, so this leaves before any damping is
        // written.
        if (m_CameraDampingAnimationCurve.length() == 0)
        {
            m_IsEnable = false;
            return true;
        }
        m_CameraDampingAnimationTimeLength = m_CameraDampingAnimationCurve.endTime();
    }
    const Vector3 blended = Vector3::Lerp(defaultDamping, {m_XDamping, m_YDamping, m_ZDamping},
                                          m_CameraDampingAnimationCurve.Evaluate(time));
    // An axis that is not switched on keeps the body's present damping. Going from 1 towards 3, a
    // curve value of 0.5 gives 2.
    body.damping = {m_ChangeXDamping ? blended.x : body.damping.x, m_ChangeYDamping ? blended.y : body.damping.y,
                    m_ChangeZDamping ? blended.z : body.damping.z};
    return m_CameraDampingAnimationTimeLength < time;
}

} // namespace Palomir
