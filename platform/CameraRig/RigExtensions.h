#pragma once

#include "CameraRig/Shot.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

class VirtualCameraBase;

/// Takes part, while it is enabled, in the work of the virtual camera on its object.
class RigExtension : public Behaviour
{
protected:
    /// May change the shot.
    virtual void OnAfterStage(RigStage stage, Shot& shot) {}

    /// Its camera has become live in place of another, which is empty if that was destroyed. Answer true to have the
    /// shot worked out again before it is shown.
    virtual bool OnTookOver(const Ref<VirtualCameraBase>& previous) { return false; }

private:
    friend class VirtualCameraBase;
};

/// Shifts the shot along the camera's own axes.
class CameraOffset : public RigExtension
{
    PMR_DESCRIBED;

public:
    Vector3 offset() const { return m_Offset; }
    void setOffset(Vector3 offset) { m_Offset = offset; }

    RigStage applyAfter = RigStage::Aim;

protected:
    void OnAfterStage(RigStage stage, Shot& shot) override;

private:
    Vector3 m_Offset;
};

/// Names the post-processing that a renderer applies while the camera is live. Here it is only kept.
class PostProcessingExtension : public RigExtension
{
public:
    Ref<SettingsAsset> profile;
};

} // namespace Engine
