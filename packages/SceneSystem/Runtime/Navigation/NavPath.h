#pragma once

#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector3.h"
#include "SceneSystem/Runtime/GridMap/IHeightMap.h"

#include <cstdint>

namespace Palomir
{

/// The ground height of navigation steps: the map manager's ground height, snapped onto the navigation surface. Main
/// thread only, since the overloads without a record share one scratch record.
class NavPath
{
public:
    static constexpr float SampleRange = 0.25f;
    static constexpr float SampleRangeSqr = 0.0625f;

    /// No ground at (pos.x, pos.z): `pos` unchanged and `isTerrain` false. Otherwise the nearest surface point within
    /// `SampleRange` of the ground point, in the areas of the mask, with `isTerrain` true when it lies within
    /// `SampleRange` across; with none, the ground point and `isTerrain` false. The map manager fills `heightChunkMap`.
    static Vector3 TerrainHeight(Vector3 pos, bool& isTerrain, HeightChunkMap& heightChunkMap, std::int32_t areaMask);
    /// The same with the shared scratch record.
    static Vector3 TerrainHeight(Vector3 pos, bool& isTerrain, std::int32_t areaMask);

    static Vector3 TerrainPosition(Vector3 pos, bool& isTerrain, std::int32_t areaMask);
    /// At (pos.x, 0, pos.y).
    static Vector3 TerrainPosition(Vector2 pos, bool& isTerrain, std::int32_t areaMask);

    /// The scratch record of the overloads without one.
    static HeightChunkMap& navPathHeightChunkMap();
};

} // namespace Palomir
