/*
 * Groups actions by their period and calls each group when its own pooled clock reaches that
 * period. The first action for a period creates the record and takes the clock; later ones join
 * it, wherever that clock stands. Each fixed step moves every clock on before comparing it.
 */
#include "Core/Runtime/Clocks/PmrTimeActionBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeActionBehaviour, Behaviour)
{
}

namespace
{

void RestartInMilliseconds(PmrTime& clock)
{
    constexpr float k_MillisecondsPerSecond = 1000.0f;
    clock.Reset();
    clock.setTimeScale(k_MillisecondsPerSecond);
}

} // namespace

void PmrTimeActionBehaviour::SetPmrTimeAction(Action<> action, int timeCount)
{
    PmrTimeAction& record = m_TimeMap[timeCount];
    if (!record.pmrTime)
    {
        record.pmrTime = PmrTime::Get();
        RestartInMilliseconds(*record.pmrTime);
    }
    record.timeEvent += std::move(action);
}

void PmrTimeActionBehaviour::RecyclePmrTimeAction(const Action<>& action, int timeCount)
{
    // Only the action goes: the record and its clock stay in the map and keep ticking.
    m_TimeMap.At(timeCount).timeEvent -= action;
}

void PmrTimeActionBehaviour::FixedUpdate()
{
    for (const auto& [period, record] : m_TimeMap)
    {
        record.pmrTime->Update(Time::fixedDeltaTime());
        // With steps of 20 ms, a period of 50 is reached at 60. A period of 0 is reached on every
        // step.
        if (record.pmrTime->time() >= static_cast<float>(period))
        {
            // The restart comes first, so an action that raises an error does not leave its clock
            // expired.
            RestartInMilliseconds(*record.pmrTime);
            record.Execute();
        }
    }
}

} // namespace Palomir
