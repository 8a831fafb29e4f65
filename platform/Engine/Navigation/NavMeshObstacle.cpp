/*
 * Describes the fields and enum of the two components to reflection and gives the types separate
 * live lists: the second `Immortal` argument differs, and without it both would name the same
 * instantiation.
 */
#include "Engine/Navigation/NavMeshObstacle.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(NavMeshObstacleShape, Capsule, Box);

PMR_REFLECT(NavMeshObstacle, EngineComponent)
{
    PMR_FIELD(shape);
    PMR_FIELD(center);
    PMR_FIELD(size);
    PMR_FIELD(carving);
}

PMR_REFLECT(NavMeshModifier, EngineComponent)
{
    PMR_FIELD(overrideArea);
    PMR_FIELD(area);
    PMR_FIELD(ignoreFromBuild);
}

LiveComponents& NavMeshObstacle::liveList() const
{
    return Immortal<LiveComponents, NavMeshObstacle>();
}

LiveComponents& NavMeshModifier::liveList() const
{
    return Immortal<LiveComponents, NavMeshModifier>();
}

} // namespace Engine
