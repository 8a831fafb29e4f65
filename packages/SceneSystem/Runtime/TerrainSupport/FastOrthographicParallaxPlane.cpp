/*
 * Moves a plane by the scaled difference between two successive horizontal camera positions. Awake
 * resets the plane and may supply the first position to measure from, Start looks for a target,
 * and LateUpdate looks again, moves the plane and stores the new position. The stored position and
 * its flag carry the state from one frame to the next.
 */
#include "SceneSystem/Runtime/TerrainSupport/FastOrthographicParallaxPlane.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(FastOrthographicParallaxPlane, Behaviour)
{
    PMR_FIELD(useMapCamera);
    PMR_FIELD(target);
    PMR_FIELD(m_MovementScale_X);
    PMR_FIELD(m_MovementScale_Z);
    PMR_FIELD(m_UseCustomCameraPlanePosition);
    PMR_FIELD(m_CustomCameraPlanePosition);
}

namespace
{

Vector3 Horizontal(Vector3 position)
{
    return {position.x, 0.0f, position.z};
}

} // namespace

void FastOrthographicParallaxPlane::Awake()
{
    m_CachedTransform = transform();
    m_CachedTransform->setPosition(Vector3::zero);
    m_CameraPlanePosition = Vector3::zero;
    m_SavedCameraPlanePosition = false;
    if (m_UseCustomCameraPlanePosition)
    {
        m_CameraPlanePosition = m_CustomCameraPlanePosition;
        m_SavedCameraPlanePosition = true;
    }
}

void FastOrthographicParallaxPlane::FindTarget(bool orMainCamera)
{
    // While the game is playing this replaces `target` on every call, with null too when there is
    // no map camera.
    if (useMapCamera && PmrGameFrame::isPlaying)
    {
        const Ref<Camera> camera = PmrGameFrame::mainMapCamera();
        target = camera ? camera->transform() : nullptr;
    }
    if (!target && orMainCamera)
    {
        const Ref<Camera> camera = Camera::main();
        target = camera ? camera->transform() : nullptr;
    }
}

void FastOrthographicParallaxPlane::Start()
{
    FindTarget(true);
}

void FastOrthographicParallaxPlane::LateUpdate()
{
    FindTarget(false);
    if (!target)
    {
        return;
    }
    const Vector3 position = Horizontal(target->position());
    // Without a saved position the frame only records one, so the plane does not jump by the
    // camera's distance from the origin. With a scale of 0.5, a camera going from x 10 to x 14
    // adds (14 - 10) * 0.5 = 2.
    if (m_SavedCameraPlanePosition)
    {
        const Vector3 move((position.x - m_CameraPlanePosition.x) * m_MovementScale_X, 0.0f,
                           (position.z - m_CameraPlanePosition.z) * m_MovementScale_Z);
        m_CachedTransform->setPosition(m_CachedTransform->position() + move);
    }
    m_CameraPlanePosition = position;
    m_SavedCameraPlanePosition = true;
}

void FastOrthographicParallaxPlane::UpdatePlaneRoot()
{
    transform()->setPosition(Vector3::zero);
    // With the flag cleared, the next LateUpdate records the camera's position and moves nothing.
    m_SavedCameraPlanePosition = false;
}

void FastOrthographicParallaxPlane::TakeCustomCameraPlane()
{
    FindTarget(true);
    if (target)
    {
        m_CustomCameraPlanePosition = Horizontal(target->position());
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
