/*
 * Registers a low-memory listener that clears the despawned instances of the registered spawn
 * pools, with -1 as the count because other counts release nothing.
 */
#include "PoolSystem/Runtime/Registry/PoolSystemGameStateUpdateEvent.h"

#include "PoolSystem/Runtime/Registry/PoolManager.h"

namespace Palomir
{

void PoolSystemGameStateUpdateEvent::OnRegisterApplicationEvent()
{
    const auto onLowMemory = [] { PoolManager::ClearDespawned(-1); };
    PmrApplication::ListenLowMemoryEvent(PmrApplication::poolSystemLowMemoryExecuteOrder, onLowMemory,
                                         std::string(GetType().name()));
}

} // namespace Palomir
