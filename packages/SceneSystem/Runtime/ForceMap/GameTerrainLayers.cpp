/*
 * Tests a layer number against the inclusive range 15 to 19.
 */
#include "SceneSystem/Runtime/ForceMap/GameTerrainLayers.h"

bool GameTerrainLayers::IsCullingLayers(int layer)
{
    return layer >= distanceCullClosestLayer && layer <= distanceCullFarestLayer;
}
