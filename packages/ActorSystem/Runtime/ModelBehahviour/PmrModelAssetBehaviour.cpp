/*
 * Guards each call with a check for the animator driver and then hands it on. The only state kept
 * here besides the driver is the last time scale, which filters out repeated speed changes.
 */
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrModelAssetBehaviour, PmrModelAssetBehaviourAbstract)
{
    PMR_FIELD(m_AnimatorBehaviour);
}

void PmrModelAssetBehaviour::SetTimeScale(float timeScale)
{
    // The time scale starts at 1 and is stored only when a driver receives it. A value sent before
    // there is a driver can thus be sent again later and still count as a change.
    if (m_AnimatorBehaviour && !Maths::Approximately(timeScale, m_TimeScale))
    {
        m_TimeScale = timeScale;
        m_AnimatorBehaviour->SetSpeed(timeScale, false);
    }
}

void PmrModelAssetBehaviour::SetStateMachineEventAction(const Ref<IStateMachineEventAction>& action)
{
    if (m_AnimatorBehaviour)
    {
        m_AnimatorBehaviour->stateMachineEventAction = action;
    }
}

void PmrModelAssetBehaviour::PlayAnimation(int animId)
{
    if (m_AnimatorBehaviour)
    {
        m_AnimatorBehaviour->SetAnimationId(animId);
    }
}

bool PmrModelAssetBehaviour::SetRuntimeAnimatorController(std::string_view nameTag)
{
    if (!m_AnimatorBehaviour)
    {
        return false;
    }
    m_AnimatorBehaviour->SetRuntimeAnimatorController(nameTag);
    return true;
}

} // namespace Palomir::ActorSystem
