#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

#include "Base/Objects/Lifetime.h"
#include "SceneSystem/Runtime/Services/EmptyMapManagerService.h"

namespace Palomir
{

namespace
{

struct Slots
{
    Ref<IMapManagerService> mapManagerService = New<EmptyMapManagerService>();
};

} // namespace

const Ref<IMapManagerService>& SceneSystemLocator::mapManagerService()
{
    return MapManagerSlot();
}

void SceneSystemLocator::setMapManagerService(Ref<IMapManagerService> service)
{
    MapManagerSlot() = std::move(service);
}

Ref<IMapManagerService>& SceneSystemLocator::MapManagerSlot()
{
    return Immortal<Slots, SceneSystemLocator>().mapManagerService;
}

} // namespace Palomir
