#pragma once

#include "Core/Runtime/CameraRig/RigMapCamera.h"

namespace Palomir
{

/// Ties one of a rig's cameras to a blur of the pipeline's `ScreenBlurFeature`. The map camera owns it.
class RigMapCamera::CameraPostEffectConfig final : public virtual Object
{
public:
    /// Notes the camera's name and its post-processing flag.
    void Initialize();

    /// The camera skips its own post-processing while the blur shows; 0 or less ends the blur. Without the blur setting
    /// only `cameraBlur` changes.
    void SetCameraBlur(float blur);

    /// Switches the camera's post-processing, now and after every later blur.
    void SetCameraRenderPostProcessing(bool flag);

    Ref<Camera> targetCamera;
    std::string blurSettingName;

    std::string cameraName;
    float cameraBlur = 0.0f;                  ///< The last one set.
    bool runtimeRenderPostProcessing = false; ///< What the camera's flag returns to when a blur ends.
};

} // namespace Palomir
