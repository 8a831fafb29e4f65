/*
 * Registers the editor tools' components with the reflection system, naming each type's base and
 * the fields that reflection reaches. The types hold data and no logic, so these registrations are
 * all the code there is; a type with an empty body lists no fields of its own.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainEditorBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainEditorBehaviour, Behaviour)
{
}

PMR_REFLECT(TerrainEditorNavMeshDistanceObject, TerrainEditorBehaviour)
{
    PMR_FIELD(templateID);
    PMR_FIELD(distanceToNavMeshEdge);
    PMR_FIELD(heightToNavMeshEdge);
    PMR_FIELD(navMeshClosestPoint);
    PMR_FIELD(distanceIndex);
    PMR_FIELD(distanceXZ);
    PMR_FIELD(distanceY);
}

PMR_REFLECT(TerrainEditorNavMeshDistanceObjectManager, Behaviour)
{
}

PMR_REFLECT(TerrainCategoryConfig, Behaviour)
{
}

PMR_REFLECT(TerrainCategoryRoot, Behaviour)
{
}

PMR_REFLECT(TerrainTemplateGroupNode, Behaviour)
{
}

PMR_REFLECT(TerrainRevertMaterials, Behaviour)
{
}

// The private settings are listed next to the public bounds; the constant tag is static and stays
// out.
PMR_REFLECT(TerrainLightProbeGroupPlacer, Behaviour)
{
    PMR_FIELD(m_OutterRadius);
    PMR_FIELD(m_InnerRadius);
    PMR_FIELD(m_BoundRadiusPercent);
    PMR_FIELD(m_ExpandSize);
    PMR_FIELD(m_RayCasting);
    PMR_FIELD(m_ForceVertex);
    PMR_FIELD(worldBound);
    PMR_FIELD(m_MaxLightProbeCount);
    PMR_FIELD(m_LowestY);
}

// A plain struct nested in the fitter, so it is registered by its qualified name and without a
// base.
PMR_REFLECT(TerrainNavMeshHeightFitter::MeshTri)
{
    PMR_FIELD(point);
    PMR_FIELD(vidx);
}

PMR_REFLECT(TerrainNavMeshHeightFitter, Behaviour)
{
    PMR_FIELD(YOffset);
    PMR_FIELD(m_OriginalMeshPath);
    PMR_FIELD(m_NewMesh);
}

PMR_REFLECT(TerrainFixNegtiveScaleSceneTemplateTool, Behaviour)
{
    PMR_FIELD(m_IgnoreLayerMask);
}

} // namespace Palomir::SceneSystem::TerrainSupport
