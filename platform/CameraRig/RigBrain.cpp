/*
 * Cuts the output to whichever virtual camera the core hands over. A change is recorded and
 * announced first; then the live camera's shot is copied to the transform and the lens, on every
 * call even without a change.
 */
#include "CameraRig/RigBrain.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/RigCore.h"
#include "CameraRig/VirtualCameraBase.h"
#include "Engine/Rendering/Camera.h"

#include <utility>

namespace Engine
{

PMR_REFLECT_ENUM(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, Linear, Custom);

PMR_REFLECT(CameraBlend)
{
    PMR_FIELD(style);
    PMR_FIELD(time);
    PMR_FIELD(customCurve);
}

PMR_REFLECT(RigBrain, Behaviour)
{
    PMR_FIELD(defaultBlend);
}

void RigBrain::OnEnable()
{
    RigCore::instance()->Add(*this);
}

void RigBrain::OnDisable()
{
    RigCore::instance()->Remove(*this);
    // Forgotten so that enabling the brain again announces its camera afresh.
    m_LiveCamera = nullptr;
}

void RigBrain::Show(const Ref<VirtualCameraBase>& camera)
{
    if (camera != m_LiveCamera)
    {
        Activate(camera);
    }
    // A listener may have destroyed the camera or switched this brain off.
    if (m_LiveCamera)
    {
        Apply(m_LiveCamera->shot());
    }
}

void RigBrain::Activate(const Ref<VirtualCameraBase>& camera)
{
    // Swapped before anyone is told, so that listeners already read the new camera from
    // liveCamera.
    const Ref<VirtualCameraBase> previous = std::exchange(m_LiveCamera, camera);
    // With no camera left nothing is raised, and the output keeps its last pose.
    if (!camera)
    {
        return;
    }
    // A destroyed predecessor still counts as a takeover; a first activation, with none before it,
    // does not.
    if (previous || previous.isDestroyed())
    {
        camera->OnTookOver(previous);
    }
    RaiseGuarded(onCameraActivated, camera, previous);
}

void RigBrain::Apply(const Shot& shot)
{
    transform()->SetPositionAndRotation(shot.position, shot.rotation);
    if (const Ref<Camera> output = GetComponentInChildren<Camera>())
    {
        output->fieldOfView = shot.lens.fieldOfView;
        output->orthographic = shot.lens.orthographic;
        output->orthographicSize = shot.lens.orthographicSize;
        output->nearClipPlane = shot.lens.nearClipPlane;
        output->farClipPlane = shot.lens.farClipPlane;
    }
}

} // namespace Engine
