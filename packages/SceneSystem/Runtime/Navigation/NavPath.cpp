/*
 * Turns a ground-plane position into a point on the navigation surface in two steps: the map
 * service gives the height, then the surface is sampled around that point. The other overloads all
 * end in the first one, passing the shared scratch record.
 */
#include "SceneSystem/Runtime/Navigation/NavPath.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Navigation/NavMesh.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

namespace Palomir
{

Vector3 NavPath::TerrainHeight(Vector3 pos, bool& isTerrain, HeightChunkMap& heightChunkMap, std::int32_t areaMask)
{
    // Held for the call: the service may install another in its place while it answers.
    const Ref<IMapManagerService> service = SceneSystemLocator::mapManagerService();
    if (!service->DetectGroundHeight(pos.x, pos.z, heightChunkMap))
    {
        isTerrain = false;
        return pos;
    }
    // The caller's height is dropped here; it survives only when no ground is found.
    const Vector3 ground(pos.x, heightChunkMap.height, pos.z);
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(ground, hit, SampleRange, areaMask))
    {
        isTerrain = false;
        return ground;
    }
    const float dx = hit.position.x - pos.x;
    const float dz = hit.position.z - pos.z;
    // Height is left out: offsets of 0.1 and 0.2 give 0.01 + 0.04 = 0.05, within 0.0625.
    isTerrain = dx * dx + dz * dz <= SampleRangeSqr;
    return hit.position;
}

Vector3 NavPath::TerrainHeight(Vector3 pos, bool& isTerrain, std::int32_t areaMask)
{
    return TerrainHeight(pos, isTerrain, navPathHeightChunkMap(), areaMask);
}

Vector3 NavPath::TerrainPosition(Vector3 pos, bool& isTerrain, std::int32_t areaMask)
{
    return TerrainHeight(pos, isTerrain, areaMask);
}

Vector3 NavPath::TerrainPosition(Vector2 pos, bool& isTerrain, std::int32_t areaMask)
{
    return TerrainHeight({pos.x, 0, pos.y}, isTerrain, areaMask);
}

HeightChunkMap& NavPath::navPathHeightChunkMap()
{
    return Immortal<HeightChunkMap, NavPath>();
}

} // namespace Palomir
