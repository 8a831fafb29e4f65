#pragma once

#include "Core/Runtime/CameraRig/CameraServices.h"

namespace Palomir
{

/// Answers until a map camera installs itself: through a service above the engine's main camera when there is one,
/// else from the tagged cameras. Every read searches again, and none raises.
class DefaultMainCameraService final : public IPmrMainCameraService
{
public:
    Ref<Camera> mainBaseCamera() const override;
    Ref<Camera> mainCamera() const override;
    Ref<Camera> mainUICamera() const override;
    Ref<Transform> mainCameraTransform() const override;
    Ref<IPmrMapCamera> mainMapCamera() const override;
    int overlayMainCameraCount() const override;
    bool mainMapCameraIsActiveAndEnabled() const override;

private:
    Ref<IPmrMainCameraService> GetMainCameraProvider() const;
};

/// Answers from the enabled, tagged cameras. All but `mainCamera` raise `Error` when theirs is missing.
class HUDCameraServiceDefault final : public IPmrHUDCameraService
{
public:
    Ref<Camera> mainCamera() const override;
    Ref<Camera> uiCamera() const override;
    Ref<Camera> HUD3DCamera() const override;
    Ref<Camera> HUD2DCamera() const override;
};

} // namespace Palomir
