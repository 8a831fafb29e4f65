#pragma once

#include "PoolSystem/Runtime/SpawnPools/SpawnPool.h"

#include <string>

namespace Palomir
{

/// Shows editor tools what a spawn pool holds. Its queries raise `InvalidOperationError` when it has no pool to show.
class SpawnPoolInfo : public Behaviour
{
public:
    struct Stats
    {
        int Created = 0; ///< The instances that are out.
    };

    Stats EditorGetStats();

    /// Each template pool's name, and below it the names of its spawned, or its despawned, instances.
    std::string EditorGetActive();
    std::string EditorGetInActive();

    /// The template pools' names, one a line.
    std::string EditorGetTemplate();

    /// Unless set, the first spawn pool on this component's object.
    Ref<SpawnPool> pool;

private:
    Ref<SpawnPool> shownPool();
    std::string ListInstances(std::vector<Ref<Transform>> (TemplatePool::*instances)() const);
};

} // namespace Palomir
