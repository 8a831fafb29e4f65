/*
 * Decides once, at the start, whether the component stays enabled. It needs an owner with a
 * framing body and a mode other than `RigMapCamera`; any condition that fails disables it.
 */
#include "Core/Runtime/CameraRig/Common/RigMapCameraDOFControl.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/RigExtensions.h"
#include "CameraRig/VirtualCamera.h"

namespace Palomir
{

PMR_REFLECT_ENUM(RigMapCameraDOFControl::CameraMode, RigMapCamera, CameraRigVirtualCamera, PostProcessVolume);

PMR_REFLECT(RigMapCameraDOFControl, Behaviour)
{
    PMR_FIELD(m_CameraMode);
    PMR_FIELD(m_Owner);
    PMR_FIELD(m_FramingTransposer);
    PMR_FIELD(minimumDistanceLengthOffset);
}

void RigMapCameraDOFControl::Start()
{
    setEnabled(SelectMode());
}

bool RigMapCameraDOFControl::SelectMode()
{
    if (!m_Owner)
    {
        return false;
    }
    if (!m_FramingTransposer)
    {
        m_FramingTransposer = m_Owner->body();
    }
    if (!m_FramingTransposer || m_CameraMode == CameraMode::RigMapCamera)
    {
        return false;
    }
    // This mode is settled before the extension is looked for, so the owner needs none and
    // `m_CameraRigPostProcessing` stays null. The virtual camera's mode does depend on it.
    if (m_CameraMode == CameraMode::PostProcessVolume)
    {
        return true;
    }
    m_CameraRigPostProcessing = m_Owner->GetComponent<PostProcessingExtension>();
    if (!m_CameraRigPostProcessing)
    {
        return false;
    }
    m_CameraMode = CameraMode::CameraRigVirtualCamera;
    return true;
}

} // namespace Palomir
