#pragma once

#include "CameraRig/Shot.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

class VirtualCameraBase;

enum class BlendStyle
{
    Cut = 0,
    EaseInOut = 1,
    EaseIn = 2,
    EaseOut = 3,
    Linear = 4,
    Custom = 5,
};

/// How a renderer passes from one virtual camera to the next. Here it is only kept: every change is a cut.
struct CameraBlend
{
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;          ///< Seconds.
    AnimationCurve customCurve; ///< For `Custom`.
};

/// Shows the virtual camera of the highest priority: after the late updates of every frame it gives that camera's pose
/// to its own transform, and the lens to the engine camera on or below its object.
class RigBrain : public Behaviour
{
public:
    /// As of the last update; empty while no virtual camera is enabled.
    const Ref<VirtualCameraBase>& liveCamera() const { return m_LiveCamera; }

    CameraBlend defaultBlend;

    /// Receives the camera that has become live and the one before it, which may be empty.
    Event<const Ref<VirtualCameraBase>&, const Ref<VirtualCameraBase>&> onCameraActivated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigCore;

    void Show(const Ref<VirtualCameraBase>& camera);
    void Activate(const Ref<VirtualCameraBase>& camera);
    void Apply(const Shot& shot);

    Ref<VirtualCameraBase> m_LiveCamera;
};

} // namespace Engine
