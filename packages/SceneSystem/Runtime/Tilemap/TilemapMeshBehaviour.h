#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Palomir::SceneSystem::Quadtree
{

/// Marks the mesh of a tile map. Nothing reads its bake notes.
class TilemapMeshBehaviour : public Behaviour
{
public:
    std::string bakeDebugInfo;
};

/// Marks a chunk of a tile map.
class TilemapChunkBehaviour : public Behaviour
{
};

/// Marks a group of tile-map chunks.
class TilemapGroupBehaviour : public Behaviour
{
};

} // namespace Palomir::SceneSystem::Quadtree
