/*
 * Turns the contents of a spawn pool into counts and text for display. Each query first settles
 * which pool to show, then walks its template pools, and the two instance listings share one
 * routine that differs only in the getter it is handed.
 */
#include "PoolSystem/Runtime/Registry/SpawnPoolInfo.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolBehaviour.h"

namespace Palomir
{

PMR_REFLECT(SpawnPoolInfo, Behaviour)
{
    PMR_RUNTIME_FIELD(pool);
}

SpawnPoolInfo::Stats SpawnPoolInfo::EditorGetStats()
{
    return {shownPool()->Count()};
}

std::string SpawnPoolInfo::EditorGetActive()
{
    return ListInstances(&TemplatePool::spawned);
}

std::string SpawnPoolInfo::EditorGetInActive()
{
    return ListInstances(&TemplatePool::despawned);
}

std::string SpawnPoolInfo::EditorGetTemplate()
{
    std::vector<std::string> names;
    for (const Ref<TemplatePool>& templatePool : shownPool()->templatePools())
    {
        names.push_back(templatePool->templatePoolName);
    }
    return Join("\n", names);
}

Ref<SpawnPool> SpawnPoolInfo::shownPool()
{
    // Looked up again on each query and not stored in `pool`, so the field keeps telling whether a
    // pool was set by hand.
    return pool ? pool : SpawnPoolBehaviour::GetSpawnPoolOf(this);
}

std::string SpawnPoolInfo::ListInstances(std::vector<Ref<Transform>> (TemplatePool::*instances)() const)
{
    const Ref<SpawnPool> shown = shownPool();
    std::vector<std::string> lines;
    for (const Ref<TemplatePool>& templatePool : shown->templatePools())
    {
        // The heading is written even when no instance follows. A template pool "Fire" with one
        // instance "Fire1" gives "Fire:" and then an indented "Fire1".
        lines.push_back(Format("{0}:", templatePool->templatePoolName));
        for (const Ref<Transform>& instance : ((*templatePool).*instances)())
        {
            lines.push_back(Format("  {0}", NameOf(instance)));
        }
    }
    return Join("\n", lines);
}

} // namespace Palomir
