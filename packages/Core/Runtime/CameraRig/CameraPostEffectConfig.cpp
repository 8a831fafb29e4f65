/*
 * Keeps the wanted post-processing flag apart from the camera's own, so that a blur can switch the
 * camera's off and its end can bring the wanted one back.
 */
#include "Core/Runtime/CameraRig/CameraPostEffectConfig.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/ScreenBlurFeature.h"

namespace Palomir
{

PMR_REFLECT(RigMapCamera::CameraPostEffectConfig)
{
    PMR_FIELD(targetCamera);
    PMR_FIELD(blurSettingName);
}

void RigMapCamera::CameraPostEffectConfig::Initialize()
{
    cameraName = targetCamera->name();
    // This has to run while no blur shows: during one it would note the false that the blur set,
    // and the end of the blur would restore that.
    runtimeRenderPostProcessing = PipelineCameraData::Of(targetCamera)->renderPostProcessing;
}

void RigMapCamera::CameraPostEffectConfig::SetCameraBlur(float blur)
{
    cameraBlur = blur;
    if (ScreenBlurFeature::Setting* setting = ScreenBlurFeature::FindSetting(blurSettingName))
    {
        const bool isBlurred = blur > 0.0f;
        setting->intensity = isBlurred ? blur : 0.0f;
        PipelineCameraData::Of(targetCamera)->renderPostProcessing = !isBlurred && runtimeRenderPostProcessing;
    }
}

void RigMapCamera::CameraPostEffectConfig::SetCameraRenderPostProcessing(bool flag)
{
    runtimeRenderPostProcessing = flag;
    PipelineCameraData::Of(targetCamera)->renderPostProcessing = flag;
}

} // namespace Palomir
