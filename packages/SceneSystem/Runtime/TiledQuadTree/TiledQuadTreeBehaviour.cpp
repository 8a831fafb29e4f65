/*
 * Outlines the cells of a height map as wire cubes whenever gizmos are drawn, and supplies a
 * random tile generator to the tree's test build. The drawing reads the height map alone and does
 * not depend on the tree.
 */
#include "SceneSystem/Runtime/TiledQuadTree/TiledQuadTreeBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Random.h"

#include <bit>

namespace Palomir::SceneSystem::Quadtree
{

PMR_REFLECT(TiledQuadTreeBehaviour, Behaviour)
{
}

void TiledQuadTreeBehaviour::Build()
{
    constexpr std::int32_t k_TestSize = 256;
    m_Tree = TiledQuadTree<std::uint8_t>::UnitTest(k_TestSize, &TiledQuadTreeBehaviour::GenerateTile);
}

std::uint8_t TiledQuadTreeBehaviour::GenerateTile()
{
    constexpr int k_CommonTile = 4;
    constexpr int k_CommonPercent = 98;
    constexpr int k_RareTiles = 3;
    // A first roll of 0 to 97 gives 4; 98 or 99 rolls again for 0, 1 or 2.
    return static_cast<std::uint8_t>(Random::Range(0, 100) < k_CommonPercent ? k_CommonTile
                                                                             : Random::Range(0, k_RareTiles));
}

std::int32_t TiledQuadTreeBehaviour::Enlarge(std::int32_t size)
{
    // Raising the size to at least 1 keeps a negative one from turning into a huge unsigned value:
    // -5 and 0 give 1, 5 gives 8, and 8 stays 8.
    return static_cast<std::int32_t>(std::bit_ceil(static_cast<std::uint32_t>(std::max(size, 1))));
}

void TiledQuadTreeBehaviour::Merge(std::int32_t)
{
}

void TiledQuadTreeBehaviour::GenerateTiledGridMap()
{
}

void TiledQuadTreeBehaviour::OnDrawTreeGizmos()
{
}

void TiledQuadTreeBehaviour::OnDrawGizmos()
{
    if (!m_HeightMap)
    {
        return;
    }
    for (std::int32_t row = 0; row < m_HeightMap->height(); ++row)
    {
        for (std::int32_t column = 0; column < m_HeightMap->width(); ++column)
        {
            HeightChunkMap record;
            if (m_HeightMap->Get(column, row, record))
            {
                constexpr float k_HalfCell = 0.5f;
                // The half-cell shift centres the cube on its cell: column 2, row 3 at height 5 is
                // drawn around (2.5, 5, 3.5).
                Gizmos::DrawWireCube(
                    {static_cast<float>(column) + k_HalfCell, record.height, static_cast<float>(row) + k_HalfCell},
                    Vector3::one);
            }
        }
    }
}

} // namespace Palomir::SceneSystem::Quadtree
