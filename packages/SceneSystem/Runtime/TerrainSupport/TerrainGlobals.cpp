/*
 * Resolves layer names to numbers kept in static fields, and compares a given layer with them to
 * recognise the distance-cull classes or pick a gizmo colour.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"

#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Scenes/Layers.h"

namespace Palomir::SceneSystem
{

void TerrainGlobals::Initialize()
{
    terrainLayer = Layers::NameToLayer("SCENE_TERRAIN");
    distanceCull_Dst0 = Layers::NameToLayer("SCENE_CULL_DST_0");
    distanceCull_Dst1 = Layers::NameToLayer("SCENE_CULL_DST_1");
    distanceCull_Dst2 = Layers::NameToLayer("SCENE_CULL_DST_2");
    distanceCull_Dst3 = Layers::NameToLayer("SCENE_CULL_DST_3");
    backgroundLayer = Layers::NameToLayer("SCENE_BACKGROUND");
    vegetationLayer = Layers::NameToLayer("SCENE_VEGETATION");
    terrainLayer = Layers::NameToLayer("SCENE_TERRAIN");
}

bool TerrainGlobals::IsCullingLayers(int layer)
{
    // Before the lookup all four fields are 0, so layer 0 passes this test; after it, a missing
    // name holds -1 and would match a layer of -1.
    return layer == distanceCull_Dst0 || layer == distanceCull_Dst1 || layer == distanceCull_Dst2 ||
           layer == distanceCull_Dst3;
}

void TerrainGlobals::SetGizmosColor(int layer)
{
    // The first match wins, so layers that share a number take the earliest colour: before the
    // lookup, layer 0 shows red.
    if (layer == distanceCull_Dst0)
    {
        Gizmos::color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    else if (layer == distanceCull_Dst1)
    {
        Gizmos::color = Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    }
    else if (layer == distanceCull_Dst2)
    {
        Gizmos::color = Color(0.0f, 0.0f, 1.0f, 1.0f);
    }
    else if (layer == distanceCull_Dst3)
    {
        Gizmos::color = Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    else
    {
        Gizmos::color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
}

} // namespace Palomir::SceneSystem
