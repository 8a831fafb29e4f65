/*
 * Turns a screen point into a point on a rectangle in steps that build on each other: a ray, its
 * hit on the rectangle's plane, that hit in local space, and a test against the rectangle. The
 * camera is optional throughout, and a null one makes screen pixels count as world units.
 */
#include "Engine/Canvas/RectTransformUtility.h"

#include "Engine/Maths/Plane.h"

namespace Engine
{

namespace
{

/// How far in front of an overlay canvas a ray without a camera starts.
constexpr float k_OverlayRayStart = 100.0f;

} // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint)
{
    if (camera)
    {
        return camera->ScreenPointToRay(screenPoint);
    }
    // For a rectangle facing the viewer at z 0, the ray starts at z -100 and hits after 100 units.
    // One that lies nearer than the start is behind the ray and is not hit.
    return Ray({screenPoint.x, screenPoint.y, -k_OverlayRayStart}, Vector3::forward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    worldPoint = Vector3::zero;
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Plane plane(rect.rotation() * Vector3::back, rect.position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter))
    {
        return false;
    }
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    localPoint = Vector2::zero;
    Vector3 worldPoint;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, worldPoint))
    {
        return false;
    }
    const Vector3 local = rect.InverseTransformPoint(worldPoint);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    // A zero scale on either axis leaves the rectangle no area and its transform no inverse, so no
    // point can count as inside.
    const Vector3 scale = rect.lossyScale();
    if (scale.x == 0 || scale.y == 0)
    {
        return false;
    }
    Vector2 local;
    // The result must be tested before the point: a failed conversion leaves zero, which lies
    // inside any rectangle with a central pivot and some size.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint)
{
    if (camera)
    {
        const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        return {screen.x, screen.y};
    }
    return {worldPoint.x, worldPoint.y};
}

} // namespace Engine
