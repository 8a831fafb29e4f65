#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMap.h"
#include "SceneSystem/Runtime/TiledQuadTree/TiledQuadTree.h"

namespace Palomir::SceneSystem::Quadtree
{

/// A test bench for tiled trees over a height map. Its build step is not implemented, so it never makes a tree; its
/// drawing outlines a unit cube over each cell of the height map that has ground.
class TiledQuadTreeBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Raises NotImplementedError: the tree's test build is not implemented.
    void Build();
    /// The next power of two at or above the size.
    static std::int32_t Enlarge(std::int32_t size);
    /// These do nothing.
    void Merge(std::int32_t mergeChildCount);
    void GenerateTiledGridMap();
    void OnDrawTreeGizmos();

    const Ref<TiledQuadTree<std::uint8_t>>& tree() const { return m_Tree; }
    const Ref<PmrHeightMap>& heightMap() const { return m_HeightMap; }
    void setHeightMap(Ref<PmrHeightMap> heightMap) { m_HeightMap = std::move(heightMap); }

protected:
    void OnDrawGizmos() override;

private:
    /// Mostly 4, sometimes 0 to 2.
    static std::uint8_t GenerateTile();

    Ref<TiledQuadTree<std::uint8_t>> m_Tree;
    Ref<PmrHeightMap> m_HeightMap;
};

} // namespace Palomir::SceneSystem::Quadtree
