#pragma once

#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetAnimatorBehaviour.h"
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetBehaviourAbstract.h"

#include <utility>

namespace Palomir::ActorSystem
{

/// The component on the root of a 3D model. It passes the game's animation calls on to the model's animator driver, and
/// ignores them when there is none.
class PmrModelAssetBehaviour : public PmrModelAssetBehaviourAbstract
{
    PMR_DESCRIBED;

public:
    const Ref<PmrModelAssetAnimatorBehaviour>& animatorBehaviour() const { return m_AnimatorBehaviour; }
    void setAnimatorBehaviour(Ref<PmrModelAssetAnimatorBehaviour> driver) { m_AnimatorBehaviour = std::move(driver); }

    /// Sets the animator's speed, unless this is the time scale that was set last.
    void SetTimeScale(float timeScale);

    void SetStateMachineEventAction(const Ref<IStateMachineEventAction>& action) override;
    void PlayAnimation(int animId);

    /// Answers whether there is a driver, not whether the tag was found.
    bool SetRuntimeAnimatorController(std::string_view nameTag);

private:
    float m_TimeScale = 1.0f;
    Ref<PmrModelAssetAnimatorBehaviour> m_AnimatorBehaviour;
};

} // namespace Palomir::ActorSystem
