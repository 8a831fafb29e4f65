/*
 * Strips a collider hierarchy of its drawable parts once the scene has been exported. Mesh
 * renderers go first, then mesh filters, and other components are left alone. The hook before the
 * export and the camera hook are empty, so all the work happens in `OnAfterSceneExport`.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraAvoidColliderRoot.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCameraAvoidColliderRoot, Behaviour, ITerrainSceneExportListener)
{
    PMR_FIELD(isAfterSceneLoaded);
    PMR_FIELD(m_IsRuntimeScene);
    PMR_FIELD(m_On);
}

void TerrainCameraAvoidColliderRoot::SetCullingGroupCamera(const Ref<Camera>& /*camera*/)
{
}

void TerrainCameraAvoidColliderRoot::OnBeforeSceneExport()
{
}

void TerrainCameraAvoidColliderRoot::OnAfterSceneExport()
{
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(true))
    {
        DestroyImmediate(renderer);
    }
    for (const Ref<MeshFilter>& filter : GetComponentsInChildren<MeshFilter>(true))
    {
        DestroyImmediate(filter);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
