/*
 * Gives effect motion components a replaceable clock, a time scale, pool-driven enabling and a
 * start stamp for timeline control, and keeps a shared camera slot.
 */
#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Clocks/PmrTime.h"

namespace Palomir::EffectSystem
{

namespace
{

struct MotionSystemState
{
    Ref<Camera> mapCamera;
};

} // namespace

Ref<Camera>& EM_MotionSystem::mapCamera()
{
    return Immortal<MotionSystemState, EM_MotionSystem>().mapCamera;
}

PMR_REFLECT(EM_MotionBehaviour, Behaviour)
{
}

// Starting on an engine clock lets `deltaTime` work before `InitTime` is called.
EM_MotionBehaviour::EM_MotionBehaviour() : m_CurrentTime(New<PmrReadonlyEngineTime>())
{
}

float EM_MotionBehaviour::deltaTime() const
{
    // An additive scale of 0.5 turns 0.02 s into 0.03 s, and -1 stops time.
    return m_CurrentTime->deltaTime() * (1.0f + m_AdditivityTimeScale);
}

void EM_MotionBehaviour::InitTime(Ref<IPmrTime> time, float addTimeScale)
{
    m_CurrentTime = std::move(time);
    m_AdditivityTimeScale = addTimeScale;
}

void EM_MotionBehaviour::OnRespawnFromSpawnPool()
{
    setEnabled(true);
}

void EM_MotionBehaviour::OnDespawnToSpawnPool()
{
    setEnabled(false);
}

void EM_MotionBehaviour::SetTime(double time)
{
    // After a start, times 3 and 3.5 leave the stamp at 3, so `GetEvalTime(3.5)` gives 0.5.
    if (m_TimeControlStart)
    {
        m_TimeControlStart = false;
        m_TimeControlStartTimeStamp = static_cast<float>(time);
    }
}

void EM_MotionBehaviour::OnControlTimeStart()
{
    m_TimeControlStart = true;
}

void EM_MotionBehaviour::OnControlTimeStop()
{
    m_TimeControlStart = false;
}

float EM_MotionBehaviour::GetEvalTime(double time) const
{
    return static_cast<float>(time) - m_TimeControlStartTimeStamp;
}

const Ref<Transform>& EM_MotionBehaviour::cachedTransform()
{
    // The flag, not a null test, marks the lookup as done, so it runs once whatever it returned.
    if (!m_HasCachedTransform)
    {
        m_HasCachedTransform = true;
        m_CachedTransform = transform();
    }
    return m_CachedTransform;
}

} // namespace Palomir::EffectSystem
