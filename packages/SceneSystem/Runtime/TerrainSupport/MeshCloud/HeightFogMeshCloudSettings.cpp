/*
 * Filters renderers by their bounds against a fog plane and hands the resulting objects to a depth
 * camera among the children. Export and validation both lead to FilterSceneObjects, which rebuilds
 * the list from nothing each time. The list object is shared with the depth camera, which also
 * saves the layers of its entries when it receives it.
 */
#include "SceneSystem/Runtime/TerrainSupport/MeshCloud/HeightFogMeshCloudSettings.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
{

PMR_REFLECT(HeightFogMeshCloudSettings, Behaviour, ITerrainSceneExportListener)
{
    PMR_FIELD(m_RenderingSceneObjects);
    PMR_FIELD(m_Plane);
    PMR_FIELD(m_RenderDepthRadius);
    PMR_FIELD(m_RenderDepthOffset);
    PMR_FIELD(m_FilteredSceneObjects);
}

// Not an override: this class implements only the export listener, and this hook belongs to the
// loaded listener.
void HeightFogMeshCloudSettings::SetCullingGroupCamera(const Ref<Camera>& /*camera*/)
{
}

void HeightFogMeshCloudSettings::OnBeforeSceneExport()
{
}

void HeightFogMeshCloudSettings::OnAfterSceneExport()
{
    FilterSceneObjects();
}

void HeightFogMeshCloudSettings::OnValidate()
{
    FilterSceneObjects();
}

Ref<DepthCamera> HeightFogMeshCloudSettings::FindDepthCamera() const
{
    return GetComponentInChildren<DepthCamera>(true);
}

void HeightFogMeshCloudSettings::FilterSceneObjects()
{
    if (!m_FilteredSceneObjects)
    {
        m_FilteredSceneObjects = New<RenderSceneObjectList>();
    }
    std::vector<Ref<SceneObject>>& chosen = m_FilteredSceneObjects->objects;
    // Emptied in place rather than replaced, so that other holders of the list keep looking at the
    // same object.
    chosen.clear();
    const Ref<DepthCamera> depthCamera = FindDepthCamera();
    const Ref<Renderer> plane = m_Plane ? m_Plane->GetComponent<Renderer>() : nullptr;
    if (plane)
    {
        const Bounds planeBounds = plane->bounds();
        const float bottom = planeBounds.center.y - planeBounds.extents.y;
        std::vector<Ref<Renderer>> renderers;
        for (const Ref<SceneObject>& root : m_RenderingSceneObjects)
        {
            if (!root)
            {
                continue;
            }
            root->GetComponentsInChildren(false, renderers);
            for (const Ref<Renderer>& renderer : renderers)
            {
                const Bounds bounds = renderer->bounds();
                const float top = bounds.center.y + bounds.extents.y;
                // The offset lowers the renderer's underside, so objects hovering slightly above
                // the plane still count. With a plane bottom of 9.5, an offset of 1 and a renderer
                // centred at y 12 with extent 2, reach is 9 and top is 14; 9 <= 9.5 <= 14 passes.
                const float reach = bounds.center.y - bounds.extents.y - m_RenderDepthOffset;
                const Vector2 across(bounds.center.x - planeBounds.center.x, bounds.center.z - planeBounds.center.z);
                // The radius is measured between centres, not edges: at a radius of 300, an offset
                // of (180, 240) has length 300 and is still chosen.
                if (reach <= bottom && bottom <= top && across.magnitude() <= m_RenderDepthRadius)
                {
                    // Nothing removes duplicates, so an object with two matching renderers is
                    // listed twice.
                    chosen.push_back(renderer->sceneObject());
                }
            }
        }
    }
    // Handed over even when empty, so that an earlier choice does not stay in use.
    if (depthCamera)
    {
        depthCamera->IntializeRenderSceneObjects(m_FilteredSceneObjects);
    }
}

float HeightFogMeshCloudSettings::planeRadius() const
{
    const Ref<Renderer> plane = m_Plane ? m_Plane->GetComponent<Renderer>() : nullptr;
    if (!plane)
    {
        return -1.0f;
    }
    const Vector3 extents = plane->bounds().extents;
    return std::max(extents.x, extents.z);
}

std::string HeightFogMeshCloudSettings::affectedRendererText() const
{
    const Ref<DepthCamera> depthCamera = FindDepthCamera();
    // Counts what the depth camera holds, not this component's own list, and shows 0 without a
    // depth camera.
    return Format("受影响渲染器 : {0}", depthCamera ? depthCamera->rendererCount() : 0);
}

} // namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
