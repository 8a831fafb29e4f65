/*
 * Registers the fields of several map behaviours and holds the code of two of them. One caches a
 * sphere's centre when it awakes; the other turns a chosen distance class into a layer and puts it
 * on the renderers below it.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainVisibleSphere.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainVisibleSphere, Behaviour)
{
    PMR_FIELD(offset);
    PMR_FIELD(radius);
    PMR_FIELD(radiusExtendScale);
    PMR_FIELD(LODLevel);
    PMR_FIELD(m_CameraLayerCullDistanceIndex);
    PMR_FIELD(m_IsVisibleSphereDataOnly);
    PMR_FIELD(m_IsSupportCameraLayerCull);
    PMR_RUNTIME_FIELD(m_ThisTransform);
    PMR_RUNTIME_FIELD(m_BoundCenter);
    PMR_RUNTIME_FIELD(m_Visible);
}

PMR_REFLECT(TerrainCustomCameraDistanceCull, Behaviour)
{
    PMR_FIELD(distanceCullType);
}

PMR_REFLECT(TerrainStaticOcclusionCullingFlag, Behaviour)
{
    PMR_FIELD(occluderStatic);
    PMR_FIELD(occludeeStatic);
}

PMR_REFLECT(TerrainOcclusionBaker, Behaviour)
{
}

PMR_REFLECT(TerrainMapCameraDistanceLayerDebug, Behaviour)
{
}

PMR_REFLECT(TerrainMapCameraDistanceLayerDebugRenderObject, Behaviour)
{
    PMR_FIELD(m_RenderingCamera);
    PMR_FIELD(m_IsRendering);
    PMR_FIELD(m_Bounds);
}

void TerrainVisibleSphere::Awake()
{
    // Without this flag the cached transform and centre are left untouched here.
    if (!m_IsVisibleSphereDataOnly)
    {
        return;
    }
    m_ThisTransform = transform();
    // The offset is added along the world axes, so the object's rotation and scale do not affect
    // it. The centre is a snapshot: moving the object later does not update it here.
    m_BoundCenter = m_ThisTransform->position() + offset;
}

void TerrainCustomCameraDistanceCull::ApplyDistanceCullLayer()
{
    switch (distanceCullType)
    {
    case DistanceCullType::None:
        // Choosing no culling writes layer 0; it does not bring back the layers that the objects
        // had before.
        Apply(0);
        break;
    case DistanceCullType::LOD0:
        Apply(TerrainGlobals::distanceCull_Dst0);
        break;
    case DistanceCullType::LOD1:
        Apply(TerrainGlobals::distanceCull_Dst1);
        break;
    case DistanceCullType::LOD2:
        Apply(TerrainGlobals::distanceCull_Dst2);
        break;
    case DistanceCullType::LOD3:
        Apply(TerrainGlobals::distanceCull_Dst3);
        break;
    }
}

void TerrainCustomCameraDistanceCull::Apply(int inputLayer)
{
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
    {
        // Particle objects keep their layer. For the rest, only objects that carry a renderer are
        // changed, not the plain nodes between them.
        if (!renderer.Is<ParticleSystemRenderer>())
        {
            renderer->sceneObject()->setLayer(inputLayer);
        }
    }
}

void TerrainCustomCameraDistanceCull::OnValidate()
{
    // Applying the same choice again sets the same layers, so repeated calls do no harm.
    ApplyDistanceCullLayer();
}

} // namespace Palomir::SceneSystem::TerrainSupport
