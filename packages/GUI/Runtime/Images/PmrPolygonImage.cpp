#include "GUI/Runtime/Images/PmrPolygonImage.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

PMR_REFLECT(PmrPolygonImage, PmrImage)
{
}

Ref<PolygonCollider2D> PmrPolygonImage::polygonCollider2D()
{
    if (!m_PolygonCollider2D)
    {
        m_PolygonCollider2D = GetComponent<PolygonCollider2D>();
    }
    return m_PolygonCollider2D;
}

bool PmrPolygonImage::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera)
{
    const Ref<PolygonCollider2D> collider = polygonCollider2D();
    if (!collider)
    {
        return false;
    }
    const Vector3 world = eventCamera ? eventCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                                      : Vector3(screenPoint.x, screenPoint.y, 0);
    return collider->OverlapPoint({world.x, world.y});
}

} // namespace Palomir
