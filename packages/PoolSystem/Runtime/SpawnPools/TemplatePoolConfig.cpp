/*
 * Carries one record of cull settings onto a live template pool or onto another record. Neither
 * path passes on the name: the pool is not given it, and the target record keeps its own. The pool
 * is filled field by field, so a new setting needs its own line there.
 */
#include "PoolSystem/Runtime/SpawnPools/TemplatePoolConfig.h"

#include "Base/Reflection/Reflect.h"
#include "PoolSystem/Runtime/SpawnPools/TemplatePool.h"

namespace Palomir
{

PMR_REFLECT(TemplatePoolConfig)
{
    PMR_FIELD(configName);
    PMR_FIELD(cullDelay);
    PMR_FIELD(cullAbove);
    PMR_FIELD(cullMaxPerPass);
    PMR_FIELD(cullDespawned);
    PMR_FIELD(cullSelfWhenEmpty);
    PMR_FIELD(smartCullDelayDecrInterval);
    PMR_FIELD(smartCullDelayMax);
    PMR_FIELD(smartCullDelayIncr);
}

void TemplatePoolConfig::SetupTemplatePool(const Ref<TemplatePool>& templatePool) const
{
    TemplatePool& pool = *templatePool;
    pool.preloadAmount = 0;
    pool.SetCullDelayTime(cullDelay);
    pool.cullAbove = cullAbove;
    pool.cullMaxPerPass = cullMaxPerPass;
    pool.cullDespawned = cullDespawned;
    pool.cullSelfWhenEmpty = cullSelfWhenEmpty;
    pool.smartCullDelayDecrInterval = smartCullDelayDecrInterval;
    pool.smartCullDelayMax = smartCullDelayMax;
    pool.smartCullDelayIncr = smartCullDelayIncr;
}

void TemplatePoolConfig::CopyTo(TemplatePoolConfig& target) const
{
    TemplatePoolConfig copy = *this;
    // Must come before the assignment, which replaces the whole target, name included.
    copy.configName = target.configName;
    target = std::move(copy);
}

} // namespace Palomir
