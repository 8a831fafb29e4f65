#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Palomir::SceneSystem::TerrainSupport
{

// Components that only the map's editor tools read and write. They keep their fields and do nothing at run time.

/// The base of editor-only markers.
class TerrainEditorBehaviour : public Behaviour
{
};

/// An object's distance to the edge of the navigation mesh, as the tools measured it.
class TerrainEditorNavMeshDistanceObject : public TerrainEditorBehaviour
{
    PMR_DESCRIBED;

public:
    std::string templateID;
    float distanceToNavMeshEdge = 2.0f;
    float heightToNavMeshEdge = 2.0f;
    Vector3 navMeshClosestPoint;
    int distanceIndex = 0;
    float distanceXZ = 0.0f;
    float distanceY = 0.0f;
};

class TerrainEditorNavMeshDistanceObjectManager : public Behaviour
{
};

class TerrainCategoryConfig : public Behaviour
{
};

class TerrainCategoryRoot : public Behaviour
{
};

class TerrainTemplateGroupNode : public Behaviour
{
};

class TerrainRevertMaterials : public Behaviour
{
};

/// Places light probes around the map's objects.
class TerrainLightProbeGroupPlacer : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view BaseTag = "LightProbeBase";

    Bounds worldBound;

private:
    float m_OutterRadius = 1.0f;
    float m_InnerRadius = 0.5f;
    float m_BoundRadiusPercent = 0.5f;
    float m_ExpandSize = 1.0f;
    bool m_RayCasting = false;
    bool m_ForceVertex = false;
    int m_MaxLightProbeCount = 8;
    float m_LowestY = 0.0f;
};

/// Fits a navigation mesh to the ground heights.
class TerrainNavMeshHeightFitter : public Behaviour
{
    PMR_DESCRIBED;

public:
    struct MeshTri
    {
        Vector3 point;
        int vidx = 0;
    };

    float YOffset = 0.5f;

private:
    std::string m_OriginalMeshPath;
    Ref<Mesh> m_NewMesh;
};

/// Fixes templates placed with a negative scale.
class TerrainFixNegtiveScaleSceneTemplateTool : public Behaviour
{
    PMR_DESCRIBED;

private:
    int m_IgnoreLayerMask = 0;
};

} // namespace Palomir::SceneSystem::TerrainSupport
