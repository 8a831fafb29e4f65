/*
 * Keeps one process-wide list of pools, from which the counts are reported and the spares dropped.
 * The `Register` overloads all end in the one that takes a name, which appends the entry. Nothing
 * here removes an entry, so a pool registered twice is listed twice.
 */
#include "Core/Runtime/Pools/ObjectPoolStatistics.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Strings.h"

#include <vector>

namespace Palomir
{

namespace
{

struct ObjectPoolInfo
{
    std::string typeName;
    Ref<IObjectPool> objectPool;
};

std::vector<ObjectPoolInfo>& s_ObjectPoolList()
{
    return Immortal<std::vector<ObjectPoolInfo>>();
}

} // namespace

void ObjectPoolStatistics::Register(const Ref<IObjectPool>& objectPool)
{
    Register(objectPool, objectPool->GetType());
}

void ObjectPoolStatistics::Register(const Ref<IObjectPool>& objectPool, const Type& objectType)
{
    Register(objectPool, objectType.fullName());
}

void ObjectPoolStatistics::Register(const Ref<IObjectPool>& objectPool, std::string objectTypeName)
{
    s_ObjectPoolList().push_back({std::move(objectTypeName), objectPool});
}

void ObjectPoolStatistics::GetStatistics(std::string& text)
{
    AppendLine(text, "ObjectPools:");
    for (const auto& [typeName, pool] : s_ObjectPoolList())
    {
        // With 5 counted and 2 spare, 3 are active. An `ObjectPool` cleared in that state then
        // shows 5 active.
        const int all = pool->countAll();
        const int inactive = pool->countInactive();
        AppendLine(text,
                   Format("\t{0} : active={1},inactive={2},countAll={3},", typeName, all - inactive, inactive, all));
    }
}

void ObjectPoolStatistics::ClearObjectPools()
{
    // By index: the destructor of a dropped element may make a pool.
    for (std::size_t i = 0; i < s_ObjectPoolList().size(); ++i)
    {
        // The size is read again on each round, so a pool made meanwhile is emptied too.
        s_ObjectPoolList()[i].objectPool->ClearObjectPool();
    }
}

} // namespace Palomir
