/*
 * Writes animation parameters to whichever animator is passed in, using parameter hashes that all
 * models share. The four fixed hashes come from InitActionKeyHash, while the hashes of the state
 * slots are worked out one by one in SetState. SetAnimationId is built from the smaller setters:
 * it writes the integer first, then the any-state trigger, then the optional next-animation
 * trigger.
 */
#include "ActorSystem/Runtime/ModelBehahviour/PmrActorStateMachineControllerBase.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrActorStateMachineControllerBase, StateBehaviour)
{
    PMR_FIELD(EndOfAnimationStateID);
}

namespace
{

bool IsReady(const Ref<Animator>& animator)
{
    // The null test has to come first, because it guards the call after it.
    return animator && animator->isInitialized();
}

} // namespace

void PmrActorStateMachineControllerBase::InitActionKeyHash()
{
    animationId_Hash = Animator::StringToHash(animationId_Name);
    anyStateTrigger_Hash = Animator::StringToHash(anyStateTrigger_Name);
    nextAnimationTrigger_Hash = Animator::StringToHash(nextAnimationTrigger_Name);
    poseId_Hash = Animator::StringToHash(poseId_Name);
}

void PmrActorStateMachineControllerBase::SetInteger(const Ref<Animator>& animator, int value)
{
    if (IsReady(animator))
    {
        animator->SetInteger(animationId_Hash, value);
    }
}

void PmrActorStateMachineControllerBase::SetTrigger(const Ref<Animator>& animator, int HasBreak)
{
    if (IsReady(animator))
    {
        animator->SetTrigger(HasBreak);
    }
}

void PmrActorStateMachineControllerBase::SetAnimationId(const Ref<Animator>& animator, int stateID, bool leaving)
{
    SetInteger(animator, stateID);
    SetTrigger(animator);
    if (leaving)
    {
        SetTrigger(animator, nextAnimationTrigger_Hash);
    }
}

void PmrActorStateMachineControllerBase::SetPose(const Ref<Animator>& animator, int poseID)
{
    if (IsReady(animator))
    {
        animator->SetInteger(poseId_Hash, poseID);
    }
}

void PmrActorStateMachineControllerBase::SetState(const Ref<Animator>& animator, int stateIndex, int stateValue)
{
    if (!IsReady(animator))
    {
        return;
    }
    // Taken by reference, so that the hash computed below stays in the shared table. Slot 3 hashes
    // "n_StateId_3" on its first use, and later calls for any animator reuse the result.
    int& hash = At(s_StateId, stateIndex);
    if (hash == 0)
    {
        hash = Animator::StringToHash(Format("{0}{1}", state_Name_Prefix, stateIndex));
    }
    animator->SetInteger(hash, stateValue);
}

} // namespace Palomir::ActorSystem
