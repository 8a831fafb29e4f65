/*
 * Provides read-only views of the engine's time and a pooled clock that its owner moves by hand.
 * The pooled clock goes from `Get` through any number of `Update` calls to `Recycle`, which resets
 * it for the next user.
 */
#include "Core/Runtime/Clocks/PmrTime.h"

#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

namespace
{

const Ref<ObjectPool<PmrTime>>& s_Pool()
{
    constexpr int k_PoolSize = 16;
    return StaticObjectPool<PmrTime, k_PoolSize>();
}

} // namespace

float PmrReadonlyEngineTime::timeScale() const
{
    return Time::timeScale();
}

float PmrReadonlyEngineTime::deltaTime() const
{
    return Time::deltaTime();
}

float PmrReadonlyEngineTime::time() const
{
    return Time::time();
}

float PmrReadonlySmoothEngineTime::deltaTime() const
{
    return Time::smoothDeltaTime();
}

Ref<PmrTime> PmrTime::Get()
{
    return ObjectPoolExtensions::Get(s_Pool());
}

void PmrTime::Update(float inputDeltaTime)
{
    m_DeltaTime = inputDeltaTime;
    // The scale is applied as time is added, so a later change does not alter time already
    // counted: at scale 2, an input of 0.5 adds 1.
    m_Time += m_TimeScale * inputDeltaTime;
}

void PmrTime::Reset()
{
    m_DeltaTime = 0.0f;
    m_Time = 0.0f;
    m_TimeScale = 1.0f;
}

void PmrTime::Recycle()
{
    // `Get` does not reset, so the clock must be back at time 0 and scale 1 before it enters the
    // pool.
    Reset();
    s_Pool()->Recycle(this);
}

} // namespace Palomir
