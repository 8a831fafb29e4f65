/*
 * Forwards the animator's enter and exit notices to two assignable callbacks with their arguments
 * unchanged. An unset callback is skipped, so a user may listen to just one side.
 */
#include "EffectSystem/Runtime/Templates/EffectStateMachineBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectStateMachineBehaviour, Object)
{
}

void EffectStateMachineBehaviour::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo,
                                               int layerIndex)
{
    mOnStateEnter.InvokeIfSet(animator, stateInfo, layerIndex);
}

void EffectStateMachineBehaviour::OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo,
                                              int layerIndex)
{
    // Exit is forwarded even when no enter callback was set; the two are independent.
    mOnStateLeave.InvokeIfSet(animator, stateInfo, layerIndex);
}

} // namespace Palomir::EffectSystem
