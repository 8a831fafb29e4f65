#pragma once

/// The layer plan of the game's scenes, as fixed numbers. The scene system itself resolves its layers by name at run
/// time (`Palomir::SceneSystem::TerrainGlobals`); this plan is the game's own and the two need not agree.
class GameTerrainLayers
{
public:
    static constexpr int distanceDefaultLayer = 0;
    static constexpr int navMeshLayer = 9;
    static constexpr int actorLayer = 10;
    static constexpr int reflectiveLayer = 11;
    static constexpr int refractiveLayer = 12;
    static constexpr int shadowCasterLayer = 13;
    static constexpr int distanceCullClosestLayer = 15;
    static constexpr int distanceCullCloseLayer = 16;
    static constexpr int distanceCullMiddleLayer = 17;
    static constexpr int distanceCullFarLayer = 18;
    static constexpr int distanceCullFarestLayer = 19;
    static constexpr int distanceReflectiveLayer_0 = 20;
    static constexpr int distanceReflectiveLayer_1 = 21;
    static constexpr int backgroundLayer = 29;
    static constexpr int terrainLayer = 30;
    static constexpr int vegetationLayer = 31;
    static constexpr int terrainLayerMask = 1 << terrainLayer;

    /// True for the five distance-cull layers, closest to farthest.
    static bool IsCullingLayers(int layer);
};
