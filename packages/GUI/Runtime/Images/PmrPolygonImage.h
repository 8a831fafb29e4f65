#pragma once

#include "Engine/Canvas/MeshEffect.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "GUI/Runtime/Images/PmrImage.h"

namespace Palomir
{

/// An image that is hit only inside the 2D polygon collider on its object; without one it is never hit.
class PmrPolygonImage : public PmrImage, public ICanvasRaycastFilter
{
    PMR_DESCRIBED;

public:
    /// Looked up on first use.
    Ref<PolygonCollider2D> polygonCollider2D();

    /// Whether the collider contains the point that the camera maps the screen point to at depth 0; without a camera
    /// screen points are world points.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

private:
    Ref<PolygonCollider2D> m_PolygonCollider2D;
};

} // namespace Palomir
