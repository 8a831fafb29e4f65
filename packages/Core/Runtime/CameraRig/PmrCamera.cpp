/*
 * Ties a camera's place in the lookup service to the life of its component. Waking, enabling,
 * disabling and destruction each ask the lookup to settle the mutex group again, if the camera
 * takes part in one. The lookup then calls back into SetCameraEnable, which switches the target
 * camera, its related objects and the events. The syncing variant adds a copy step in LateUpdate
 * that works on transforms cached at wake.
 */
#include "Core/Runtime/CameraRig/PmrCamera.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/CameraRigUtils.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

PMR_REFLECT(PmrCamera, Behaviour, IPmrCamera)
{
    PMR_FIELD(m_Priority);
    PMR_FIELD(m_TargetCamera);
    PMR_FIELD(m_Group);
    PMR_FIELD(priorityMutexGroup);
    PMR_FIELD(m_ControlChildSceneObject);
    PMR_FIELD(m_TargetCameraRelatedSceneObjects);
    PMR_FIELD(m_TargetCameraRelatedBehaviours);
    PMR_FIELD(m_OnCameraEnableEvent);
    PMR_FIELD(m_OnCameraDisableEvent);
}

PMR_REFLECT(PmrCameraSync, PmrCamera)
{
    PMR_FIELD(m_SourceCamera);
}

namespace
{

// The two base types are switched through separate casts; a component that is neither is left as
// it is.
void SetComponentEnabled(const Ref<Component>& component, bool flag)
{
    if (const auto behaviour = component.As<Behaviour>())
    {
        behaviour->setEnabled(flag);
    }
    else if (const auto engineComponent = component.As<EngineComponent>())
    {
        engineComponent->setEnabled(flag);
    }
}

} // namespace

bool PmrCamera::IsCameraActiveAndEnabled() const
{
    return m_TargetCamera && m_TargetCamera->isActiveAndEnabled();
}

void PmrCamera::SetCameraEnable(bool flag)
{
    // Settling a mutex group calls this for each of its cameras, so the equality test keeps the
    // related objects and events from firing again for cameras whose state stays the same.
    if (!m_TargetCamera || m_TargetCamera->enabled() == flag)
    {
        return;
    }
    m_TargetCamera->setEnabled(flag);
    SwitchRelated(flag);
    (flag ? m_OnCameraEnableEvent : m_OnCameraDisableEvent)();
}

void PmrCamera::OnTargetCameraChanged()
{
    m_CacheCameraTransform = m_TargetCamera ? m_TargetCamera->transform() : nullptr;
}

void PmrCamera::Awake()
{
    if (!m_TargetCamera)
    {
        m_TargetCamera = GetComponent<Camera>();
    }
    // Registration comes before the group update, which considers listed cameras only.
    PmrCameraLocator::cameraLookupService()->AddCamera(this);
    UpdateMutexGroup();
    OnTargetCameraChanged();
}

void PmrCamera::OnDestroy()
{
    // Leaves the lookup first, so the group update passes the turn to another camera and cannot
    // pick this one again.
    PmrCameraLocator::cameraLookupService()->RemoveCamera(this);
    UpdateMutexGroup();
}

void PmrCamera::UpdateMutexGroup() const
{
    if (priorityMutexGroup)
    {
        PmrCameraLocator::cameraLookupService()->UpdatePriorityMutexGroup(m_Group);
    }
}

void PmrCamera::SwitchRelated(bool flag) const
{
    CameraRigUtils::SetActive(m_TargetCameraRelatedSceneObjects, flag);
    for (const Ref<Component>& component : m_TargetCameraRelatedBehaviours)
    {
        SetComponentEnabled(component, flag);
    }
    // The child count is read again on each pass, so the index stays in range if switching a child
    // adds or removes others.
    for (int index = 0; m_ControlChildSceneObject && index < transform()->childCount(); ++index)
    {
        transform()->GetChild(index)->sceneObject()->SetActive(flag);
    }
}

void PmrCameraSync::OnSourceCameraChanged()
{
    m_CacheSourceCameraTransform = m_SourceCamera ? m_SourceCamera->transform() : nullptr;
}

void PmrCameraSync::Awake()
{
    PmrCamera::Awake();
    OnSourceCameraChanged();
}

void PmrCameraSync::LateUpdate()
{
    if (!IsCameraActiveAndEnabled() || !m_SourceCamera)
    {
        return;
    }
    m_CacheCameraTransform->SetPositionAndRotation(m_CacheSourceCameraTransform->position(),
                                                   m_CacheSourceCameraTransform->rotation());
    const Camera& source = *m_SourceCamera;
    Camera& target = *m_TargetCamera;
    // Copies just the value that the source's projection mode uses; the target keeps its other
    // one.
    if (source.orthographic)
    {
        target.orthographicSize = source.orthographicSize;
    }
    else
    {
        target.fieldOfView = source.fieldOfView;
    }
    target.orthographic = source.orthographic;
    target.focalLength = source.focalLength;
    target.nearClipPlane = source.nearClipPlane;
    target.farClipPlane = source.farClipPlane;
}

} // namespace Palomir
