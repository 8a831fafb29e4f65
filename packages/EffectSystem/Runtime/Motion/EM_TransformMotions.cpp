/*
 * Moves or turns objects every frame and publishes an attraction point to shaders. The followers
 * of a camera and the rotation lock write in LateUpdate, replacing whatever was set earlier in the
 * frame, while the spin adds to the current rotation in Update. The components share no state with
 * one another.
 */
#include "EffectSystem/Runtime/Motion/EM_TransformMotions.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Shader.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_AttachNodeToMapCamera, EM_MotionBehaviour)
{
}

PMR_REFLECT(EM_Attract, EM_MotionBehaviour)
{
    PMR_FIELD(m_Attract_Range);
    PMR_FIELD(m_AttractCenterTag);
}

PMR_REFLECT(EM_RotateThis, EM_MotionBehaviour)
{
    PMR_FIELD(rotationSpeedX);
    PMR_FIELD(rotationSpeedY);
    PMR_FIELD(rotationSpeedZ);
}

PMR_REFLECT(EM_RotationLocker, EM_MotionBehaviour)
{
    PMR_FIELD(LockedAngles);
}

PMR_REFLECT(EM_ShiftTowardCamera, Behaviour)
{
    PMR_FIELD(useMapCamera);
    PMR_FIELD(distance);
    PMR_FIELD(targetNode);
}

void EM_AttachNodeToMapCamera::LateUpdate()
{
    if (const Ref<Camera> camera = PmrEffectSystemGlobal::mapCamera())
    {
        const Ref<Transform> view = camera->transform();
        cachedTransform()->SetPositionAndRotation(view->position(), view->rotation());
    }
}

void EM_Attract::Start()
{
    // The search runs once, so an object that gets the tag later is not picked up.
    const Ref<SceneObject> found = m_AttractCenterTag.empty() ? nullptr : SceneObject::FindWithTag(m_AttractCenterTag);
    m_AttractCenter = found ? found->transform() : cachedTransform();
}

void EM_Attract::LateUpdate()
{
    static const int positionID = Shader::PropertyToID("_Attract_Pos");
    static const int rangeID = Shader::PropertyToID("_Attract_Range");
    // Falls back again here, in case the centre found at the start is no longer there.
    const Ref<Transform>& centre = m_AttractCenter ? m_AttractCenter : cachedTransform();
    const Vector3 position = centre->position();
    Shader::globals().SetVector(positionID, {position.x, position.y, position.z, 0.0f});
    Shader::globals().SetFloat(rangeID, m_Attract_Range);
}

void EM_RotateThis::Update()
{
    const float seconds = deltaTime();
    const Ref<Transform>& self = cachedTransform();
    // Multiplying on the right turns about the object's own axes. At 90 degrees per second a frame
    // of 0.02 seconds adds 1.8 degrees.
    self->setLocalRotation(self->localRotation() * Quaternion::Euler(rotationSpeedX * seconds, rotationSpeedY * seconds,
                                                                     rotationSpeedZ * seconds));
}

void EM_RotationLocker::LateUpdate()
{
    cachedTransform()->setRotation(Quaternion::Euler(LockedAngles));
}

void EM_ShiftTowardCamera::FindCamera()
{
    m_Camera = useMapCamera && PmrGameFrame::isPlaying ? PmrGameFrame::mainMapCamera() : Camera::main();
}

void EM_ShiftTowardCamera::Start()
{
    FindCamera();
}

void EM_ShiftTowardCamera::LateUpdate()
{
    if (useMapCamera && PmrGameFrame::isPlaying)
    {
        // The map camera is fetched anew each frame, so a replaced one is followed; otherwise the
        // camera found in Start is kept.
        FindCamera();
    }
    if (!m_Camera || !targetNode)
    {
        return;
    }
    // Steps back against the view direction: with forward (0, 0, 1), distance 1 and this object at
    // z = 10, the node lands at z = 9. The node must not be this object or a parent of it, or the
    // shift would add up frame after frame.
    targetNode->setPosition(transform()->position() - m_Camera->transform()->forward() * distance);
}

} // namespace Palomir::EffectSystem
