/*
 * Keeps spare commands in one pool per concrete class, held in a map keyed by type. `Get` creates
 * the pool on the first request for a class, and `Recycle` looks it up by the object's own type,
 * not by the base type of the reference.
 */
#include "Core/Runtime/Commands/PmrCommandPool.h"

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Pools/ObjectPool.h"

namespace Palomir
{

namespace
{

using Pool = ObjectPool<PmrCommandAbstract>;

constexpr int k_PoolCapacity = 32;

HashMap<const Type*, Ref<Pool>>& s_CommandPools()
{
    return Immortal<HashMap<const Type*, Ref<Pool>>, PmrCommandPool>();
}

} // namespace

void PmrCommandPool::Recycle(const Ref<PmrCommandAbstract>& obj)
{
    if (const Ref<Pool> pool = s_CommandPools().GetOrDefault(&obj->GetType()))
    {
        pool->Recycle(obj);
    }
}

Ref<PmrCommandAbstract> PmrCommandPool::Get(const Type& type, Ref<PmrCommandAbstract> (*create)())
{
    Ref<Pool> pool = s_CommandPools().GetOrDefault(&type);
    if (!pool)
    {
        pool = New<Pool>(type.name(), k_PoolCapacity);
        s_CommandPools().Add(&type, pool);
    }
    return ObjectPoolExtensions::Get(pool, [create] {
        // `OnCreate` belongs to the making of a command, so it is not repeated when a spare one is
        // reused. State for a single use has to be reset in `OnRecycle`.
        Ref<PmrCommandAbstract> command = create();
        command->OnCreate();
        return command;
    });
}

} // namespace Palomir
