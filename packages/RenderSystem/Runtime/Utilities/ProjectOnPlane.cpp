/*
 * Recomputes in each `Update` the part of `vector` that lies in the camera's near plane and its
 * offset in normalised device space, and stores both in public fields. `OnDrawGizmosSelected` only
 * draws those stored results, so the gizmos show the state of the last `Update`.
 */
#include "RenderSystem/Runtime/Utilities/ProjectOnPlane.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"

namespace Palomir
{

PMR_REFLECT(ProjectOnPlane, Behaviour)
{
    PMR_FIELD(vector);
    PMR_FIELD(camera);
}

namespace
{

// Positions in the array that `frustumPlanes` returns.
constexpr int k_Right = 1;
constexpr int k_Bottom = 2;
constexpr int k_Near = 4;
constexpr float k_MarkerRadius = 0.1f;

} // namespace

Vector3 ProjectOnPlane::CaculateNDSpace(const Camera& camera, Vector3 worldPosition)
{
    // The world point goes to camera space first and then to clip space. Its fourth component is 1
    // so that the translation in the matrix applies.
    const Vector4 clip = camera.projectionMatrix() * (camera.worldToCameraMatrix() * Vector4(worldPosition, 1.0f));
    return Vector3(clip.x, clip.y, clip.z) / clip.w;
}

Vector3 ProjectOnPlane::CaculateNDSpaceProjection(const Camera& camera, Vector3 worldPosition)
{
    return CaculateNDSpace(camera, worldPosition) - CaculateNDSpace(camera, Vector3::zero);
}

Ref<Transform> ProjectOnPlane::cameraTransform() const
{
    return camera->transform();
}

void ProjectOnPlane::Update()
{
    const FrustumPlanes planes = camera->frustumPlanes();
    upVector = planes[k_Near].normal;
    topVector = planes[k_Bottom].normal;
    rightVector = planes[k_Right].normal;
    // Dividing by the squared length lets the normal have any length. For `vector` (1, 2, 3) and a
    // normal (0, 0, 2), the dot product 6 over 4 is 1.5, which takes away (0, 0, 3) and leaves (1,
    // 2, 0). A normal too short to divide by leaves `vector` as it is.
    const float lengthSquared = Vector3::Dot(upVector, upVector);
    response =
        lengthSquared < Maths::Epsilon ? vector : vector - upVector * (Vector3::Dot(upVector, vector) / lengthSquared);
    clipPosition = CaculateNDSpaceProjection(*camera, vector);
}

void ProjectOnPlane::OnDrawGizmosSelected()
{
    if (!camera)
    {
        return;
    }
    // The centre of the near plane, from which all the rays start.
    const Vector3 origin = camera->transform()->position() + camera->transform()->forward() * camera->nearClipPlane;
    Gizmos::color = Color::green;
    Gizmos::DrawRay(origin, vector);
    Gizmos::color = Color::yellow;
    Gizmos::DrawRay(origin, response);
    Gizmos::color = Color::white;
    Gizmos::DrawRay(origin, upVector);
    Gizmos::DrawRay(origin, topVector);
    Gizmos::DrawRay(origin, rightVector);
    const Vector3 right = camera->transform()->right();
    const Vector3 up = camera->transform()->up();
    // A square with sides of 2 units to indicate the plane, not the real outline of the near
    // rectangle.
    const Vector3 corners[] = {origin + right + up, origin - right + up, origin - right - up, origin + right - up};
    for (std::size_t index = 0; index < std::size(corners); ++index)
    {
        // The remainder closes the outline: the last corner, 3, is joined to corner 0.
        Gizmos::DrawLine(corners[index], corners[(index + 1) % std::size(corners)]);
    }
    Gizmos::DrawSphere(origin + vector, k_MarkerRadius);
    Gizmos::DrawSphere(origin + response, k_MarkerRadius);
}

} // namespace Palomir
