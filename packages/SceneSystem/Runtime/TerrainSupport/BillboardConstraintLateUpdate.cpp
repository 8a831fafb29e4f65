/*
 * Derives the object's rotation from that of the camera or target. `LateUpdate` first checks a
 * frame count from `PmrGameFrame`, then settles the target, builds a look direction and an up
 * vector, and lets `GetUserLookRotation` fit them to the object's axes. The result is set at once
 * or approached by a limited step.
 */
#include "SceneSystem/Runtime/TerrainSupport/BillboardConstraintLateUpdate.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Application/Application.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(BillboardConstraintLateUpdate, Behaviour)
{
    PMR_FIELD(vertical);
    PMR_FIELD(useMapCamera);
    PMR_FIELD(lookAtSpeed);
    PMR_FIELD(pointAxis);
    PMR_FIELD(upAxis);
    PMR_FIELD(target);
    PMR_FIELD(lookForward);
}

namespace
{

// As the cosine of half the angle, this treats rotations closer than about 0.16 degrees as equal.
constexpr float k_SameRotationDot = 0.999999f;

/// The angle between two rotations in degrees; 0 when they are all but equal.
float AngleBetween(Quaternion a, Quaternion b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value. The upper
    // limit keeps rounding errors out of the arc cosine.
    const float dot = std::min(std::abs(Quaternion::Dot(a, b)), 1.0f);
    if (dot > k_SameRotationDot)
    {
        return 0.0f;
    }
    return 2.0f * Elementary::Acos(dot) * (180.0f / std::numbers::pi_v<float>);
}

} // namespace

Quaternion BillboardConstraintLateUpdate::GetUserLookRotation(Quaternion lookRotation) const
{
    // The inverse acts first and brings `pointAxis` onto forward; the look rotation then turns it
    // to the view. With the default axes the inverse changes nothing.
    return lookRotation * Quaternion::Inverse(Quaternion::LookRotation(pointAxis, upAxis));
}

void BillboardConstraintLateUpdate::Awake()
{
    m_CachedTransform = transform();
}

void BillboardConstraintLateUpdate::LateUpdate()
{
    if (PmrGameFrame::cameraAngleChangedFrameCount <= m_LastUpdateFrameCount)
    {
        return;
    }
    // The change counts as used even if no target is found below; the next attempt waits for the
    // next change.
    m_LastUpdateFrameCount = PmrGameFrame::cameraAngleChangedFrameCount;
    if (useMapCamera && PmrGameFrame::isPlaying)
    {
        const Ref<Camera> camera = PmrGameFrame::mainMapCamera();
        // Replaces an assigned target, and clears it when there is no map camera.
        target = camera ? camera->transform() : nullptr;
    }
    if (!target)
    {
        return;
    }
    const Quaternion targetRotation = target->rotation();
    // This is the target's own direction, not the line from the object to it, so objects with
    // equal settings turn parallel wherever they stand.
    const Vector3 view = targetRotation * (lookForward ? Vector3::back : Vector3::forward);
    const Vector3 look = vertical ? view : Vector3(view.x, 0.0f, view.z);
    const Vector3 up = vertical ? targetRotation * Vector3::up : Vector3::up;
    const Quaternion wanted = GetUserLookRotation(Quaternion::LookRotation(look, up));
    if (lookAtSpeed > 0.0f)
    {
        const Quaternion current = m_CachedTransform->rotation();
        const float angle = AngleBetween(current, wanted);
        const float step = lookAtSpeed * Time::deltaTime();
        // At 90 degrees per second and a frame of 0.02 s the step is 1.8 degrees: 45 degrees away
        // gives 0.04, 1 degree away is limited to 1. An angle of 0 skips the division.
        const float fraction = angle > 0.0f ? std::min(1.0f, step / angle) : 1.0f;
        m_CachedTransform->setRotation(Quaternion::Slerp(current, wanted, fraction));
    }
    else
    {
        m_CachedTransform->setRotation(wanted);
    }
    if (Application::isEditor())
    {
        DebugLines::DrawRay(m_CachedTransform->position(), m_CachedTransform->forward());
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
