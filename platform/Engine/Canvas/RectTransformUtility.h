#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Rendering/Camera.h"

namespace Engine
{

/// Screen points and canvas rectangles, as a camera sees them. Without a camera the screen is the canvas's own plane:
/// screen pixels are world units looking down the z axis, as an overlay canvas lays itself out.
class RectTransformUtility
{
public:
    /// Where the ray through a screen point meets the rectangle's plane, in world space. False, with `worldPoint`
    /// left at zero, when the ray runs along the plane or meets it behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);

    /// As above, in the rectangle's local space (x and y only).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);

    /// Whether the screen point, seen through the camera, falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

    /// The screen point of a world point; without a camera its x and y.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

    /// The ray through a screen point; without a camera it starts far in front of the canvas and looks down z.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
};

} // namespace Engine
