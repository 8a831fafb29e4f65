#pragma once

#include "Base/Objects/Ref.h"

namespace Engine
{
class PipelineCameraData;
} // namespace Engine

namespace Palomir
{

class RigMapCamera;

/// Decides what it means to hide the scene behind a map camera's main camera.
class IMainCameraEnableHandler : public virtual Object
{
public:
    virtual void SetRigMapCamera(const Ref<RigMapCamera>& mapCamera) = 0;
    virtual void OnEnable(bool flag) = 0;
    virtual bool isEnabled() const = 0;
};

/// Hides the scene by switching to the map camera's invisible renderer. The camera stays enabled, so it remains the
/// engine's main camera and the base of its stack. Either switch puts back the culling mask that it first saw.
class DefaultMainCameraEnableHandler final : public IMainCameraEnableHandler
{
public:
    void SetRigMapCamera(const Ref<RigMapCamera>& mapCamera) override;
    void OnEnable(bool flag) override;
    bool isEnabled() const override { return m_Enabled; }

private:
    int m_MainCameraCullingMask = 0;
    Ref<PipelineCameraData> m_MainCameraPipelineData;
    Weak<RigMapCamera> m_RigMapCamera;
    bool m_Enabled = false;
};

} // namespace Palomir
