#pragma once

#include "SceneSystem/Runtime/Services/IMapManagerService.h"

namespace Palomir
{

/// The static registry through which the scene system reaches the services that the game code provides for the
/// current map. Main thread only.
class SceneSystemLocator
{
public:
    /// An `EmptyMapManagerService` at first. Writing it does not release the one it replaces.
    static const Ref<IMapManagerService>& mapManagerService();
    static void setMapManagerService(Ref<IMapManagerService> service);

private:
    static Ref<IMapManagerService>& MapManagerSlot();
};

} // namespace Palomir
