/*
 * Registers the three tile map components for reflection; the bake notes are the one field they
 * expose.
 */
#include "SceneSystem/Runtime/Tilemap/TilemapMeshBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::Quadtree
{

PMR_REFLECT(TilemapMeshBehaviour, Behaviour)
{
    PMR_FIELD(bakeDebugInfo);
}

PMR_REFLECT(TilemapChunkBehaviour, Behaviour)
{
}

PMR_REFLECT(TilemapGroupBehaviour, Behaviour)
{
}

} // namespace Palomir::SceneSystem::Quadtree
