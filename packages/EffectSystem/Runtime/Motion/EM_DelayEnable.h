#pragma once

#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "Engine/Routines/Routine.h"

#include <vector>

namespace Engine
{
class TrailRenderer;
class WaitObject;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// Enables its listed behaviours a fixed time of scaled engine time after it is enabled. Disabling it cancels a
/// pending enable and, unless told otherwise, disables the behaviours again.
class EM_DelayEnable : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine EnableAfterWait();

    float m_DelayEnableWaitDuration = 0.0f; ///< Seconds.
    std::vector<Ref<Behaviour>> m_BehaviourArray;
    bool m_DisableBehaviourArrayWhenOnDisable = true;
    Ref<WaitObject> m_WaitForSeconds;
};

/// The same for trail renderers, each cleared just before it is enabled so that it starts where its object stands.
class EM_DelayEnableTrailRenderers : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine EnableAfterWait();

    float m_DelayEnableWaitDuration = 0.0f; ///< Seconds.
    std::vector<Ref<TrailRenderer>> m_TrailRendererArray;
    bool m_DisableBehaviourArrayWhenOnDisable = true;
    Ref<WaitObject> m_WaitForSeconds;
};

} // namespace Palomir::EffectSystem
