/*
 * Records a map camera's culling mask and pipeline data, then shows or hides the scene by choosing
 * between that map camera's two renderer indices; SetRigMapCamera must run before OnEnable, which
 * uses all that it stored.
 */
#include "Core/Runtime/CameraRig/MainCameraEnableHandler.h"

#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Engine/Rendering/PipelineCameraData.h"

namespace Palomir
{

void DefaultMainCameraEnableHandler::SetRigMapCamera(const Ref<RigMapCamera>& mapCamera)
{
    m_RigMapCamera = mapCamera;
    m_MainCameraCullingMask = mapCamera->mainCamera()->cullingMask;
    m_MainCameraPipelineData = PipelineCameraData::Of(mapCamera->mainCamera());
    m_Enabled = true;
}

void DefaultMainCameraEnableHandler::OnEnable(bool flag)
{
    const Ref<RigMapCamera> mapCamera = m_RigMapCamera.Lock();
    m_Enabled = flag;
    mapCamera->mainCamera()->cullingMask = m_MainCameraCullingMask;
    m_MainCameraPipelineData->SetRenderer(flag ? mapCamera->defaultRendererIndex : mapCamera->invisibleRendererIndex);
}

} // namespace Palomir
