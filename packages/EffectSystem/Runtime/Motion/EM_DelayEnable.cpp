/*
 * Both components start a routine on enable that waits the configured duration and then enables
 * the listed objects. Disabling stops that routine and, depending on a flag, disables the list
 * again. The two differ in the type they hold and in the clearing of trails.
 */
#include "EffectSystem/Runtime/Motion/EM_DelayEnable.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Routines/Yielders.h"
#include "Engine/Rendering/TrailRenderer.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_DelayEnable, EM_MotionBehaviour)
{
    PMR_FIELD(m_DelayEnableWaitDuration);
    PMR_FIELD(m_BehaviourArray);
    PMR_FIELD(m_DisableBehaviourArrayWhenOnDisable);
}

PMR_REFLECT(EM_DelayEnableTrailRenderers, EM_MotionBehaviour)
{
    PMR_FIELD(m_DelayEnableWaitDuration);
    PMR_FIELD(m_TrailRendererArray);
    PMR_FIELD(m_DisableBehaviourArrayWhenOnDisable);
}

void EM_DelayEnable::OnEnable()
{
    // The wait is fetched on every enable, so a changed duration takes effect the next time.
    m_WaitForSeconds = Yielders::GetWaitForSeconds(m_DelayEnableWaitDuration);
    StartRoutine(EnableAfterWait());
}

Routine EM_DelayEnable::EnableAfterWait()
{
    co_await m_WaitForSeconds;
    for (std::size_t i = 0; i < m_BehaviourArray.size(); ++i)
    {
        // Empty slots in the list are skipped.
        if (const Ref<Behaviour> behaviour = m_BehaviourArray[i])
        {
            behaviour->setEnabled(true);
        }
    }
}

void EM_DelayEnable::OnDisable()
{
    // Without this a wait still pending could enable the behaviours after their owner was
    // disabled.
    StopAllRoutines();
    if (!m_DisableBehaviourArrayWhenOnDisable)
    {
        // Behaviours that the routine has already enabled stay enabled.
        return;
    }
    for (std::size_t i = 0; i < m_BehaviourArray.size(); ++i)
    {
        if (const Ref<Behaviour> behaviour = m_BehaviourArray[i])
        {
            behaviour->setEnabled(false);
        }
    }
}

void EM_DelayEnableTrailRenderers::OnEnable()
{
    m_WaitForSeconds = Yielders::GetWaitForSeconds(m_DelayEnableWaitDuration);
    StartRoutine(EnableAfterWait());
}

Routine EM_DelayEnableTrailRenderers::EnableAfterWait()
{
    co_await m_WaitForSeconds;
    for (std::size_t i = 0; i < m_TrailRendererArray.size(); ++i)
    {
        if (const Ref<TrailRenderer> trail = m_TrailRendererArray[i])
        {
            // Clearing comes first, so that no points from an earlier use are drawn once the trail
            // shows again.
            trail->Clear();
            trail->setEnabled(true);
        }
    }
}

void EM_DelayEnableTrailRenderers::OnDisable()
{
    StopAllRoutines();
    if (!m_DisableBehaviourArrayWhenOnDisable)
    {
        return;
    }
    for (std::size_t i = 0; i < m_TrailRendererArray.size(); ++i)
    {
        if (const Ref<TrailRenderer> trail = m_TrailRendererArray[i])
        {
            trail->setEnabled(false);
        }
    }
}

} // namespace Palomir::EffectSystem
