/*
 * Registers the culling sphere's settings, fixes its world centre on waking and draws it for
 * debugging.
 */
#include "SceneSystem/Runtime/SceneEditor/SEVisibleSphere.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"

namespace Palomir::SceneSystem::SceneEditor
{

PMR_REFLECT(SEVisibleSphere, Behaviour)
{
    PMR_FIELD(offset);
    PMR_FIELD(radius);
    PMR_FIELD(radiusExtend);
    PMR_FIELD(LODLevel);
    PMR_FIELD(m_CameraLayerCullDistanceIndex);
    PMR_FIELD(m_IsVisibleSphereDataOnly);
    PMR_FIELD(m_IsSupportCameraLayerCull);
    PMR_RUNTIME_FIELD(boundCenter);
    PMR_RUNTIME_FIELD(m_Visible);
}

void SEVisibleSphere::Awake()
{
    // A sphere that is not data-only gets neither its transform nor its centre here.
    if (!m_IsVisibleSphereDataOnly)
    {
        return;
    }
    m_ThisTransform = transform();
    boundCenter = m_ThisTransform->position() + offset;
}

void SEVisibleSphere::OnDrawGizmos()
{
    if (!enableDrawGizmos)
    {
        return;
    }
    // Green or gray follows the last value given to setVisible; nothing is tested against a camera
    // here.
    Gizmos::color = m_Visible ? Color::green : Color::gray;
    Gizmos::DrawWireSphere(boundCenter, radius);
}

} // namespace Palomir::SceneSystem::SceneEditor
