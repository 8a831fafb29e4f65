/*
 * Supplies the default provider of the main camera and of scratch lists, and keeps the one current
 * provider in a slot that lives as long as the application.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystem.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"

namespace Palomir::SceneSystem::TerrainSupport
{

namespace
{

struct LocatorState
{
    Ref<TerrainSystem> instance;
};

} // namespace

Ref<TerrainPooledList> TerrainSystem::GetPooledList(const Type& listType)
{
    return listType.CreateObject().Cast<TerrainPooledList>();
}

void TerrainSystem::RecyclePooledList(const Type& /*listType*/, const Ref<TerrainPooledList>& /*list*/)
{
}

Ref<Camera> TerrainSystem::mainCamera() const
{
    return Camera::main();
}

const Ref<TerrainSystem>& TerrainSystemLocator::TerrainSystemInstance()
{
    // Storing an empty reference is allowed: the next read finds the slot empty and fills it with
    // a new default system.
    auto& state = Immortal<LocatorState>();
    if (!state.instance)
    {
        state.instance = New<TerrainSystem>();
    }
    return state.instance;
}

void TerrainSystemLocator::setTerrainSystemInstance(Ref<TerrainSystem> system)
{
    Immortal<LocatorState>().instance = std::move(system);
}

} // namespace Palomir::SceneSystem::TerrainSupport
