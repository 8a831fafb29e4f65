#pragma once

#include "ActorSystem/Runtime/ModelBehahviour/PmrActorStateMachineControllerBase.h"
#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Animator/StateMachineEvents.h"
#include "Core/Runtime/SpawnPools/IPooledAsset.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scenes/Behaviour.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Palomir::ActorSystem
{

/// Drives a model's animator by the game's animation ids, and passes the animator's state events on to the game. An
/// animator forgets its parameters when its object is deactivated, so this remembers the pose, the animation and the
/// speed, and applies them again when it is enabled.
///
/// Without a main animator, parameters are ignored and the other operations on it raise `NullReferenceError`.
class PmrModelAssetAnimatorBehaviour : public Behaviour,
                                       public ISpawnPoolEventListener,
                                       public IStateMachineEventReceiver
{
    PMR_DESCRIBED;

public:
    const Ref<Animator>& mainAnimator() const { return m_MainAnimator; }

    /// @name Animation and pose
    /// @{
    /// The game's id, before any replacement. Setting it does not touch the animator.
    int AnimationID() const { return m_AnimationID; }
    void setAnimationID(int animationId) { m_AnimationID = animationId; }

    /// Triggers the animation at that speed, unless it is the present one and not `forceChange`.
    void SetAnimationState(int animationId, bool bLeaveState, float speed, bool forceChange);

    /// Triggers the animation, also when it is the present one.
    void SetAnimationId(int animationId);

    /// Sets the animation id without a trigger.
    void SetInteger(int iState);
    void SetAnimationPose(int iPose);

    /// From now on the animator is given `valueID` where the game asks for `keyID`.
    void ReplaceAnimationID(int keyID, int valueID) { m_PlacingAnimation.Set(keyID, valueID); }
    void RemoveAnimationID(int keyID) { m_PlacingAnimation.Remove(keyID); }

    /// Applies the remembered pose, and forces the given animation or the remembered one.
    void SetAnimatorRuntimeParameters(int animationID, bool leaveState, float animSpeed);
    void ResetAnimatorRuntimeParameters() { SetAnimatorRuntimeParameters(m_AnimationID, false, m_CurrentSpeed); }

    /// Both forget the animation and the pose; the second also resets the animator's parameters.
    void ResetRunAnimatorParameters();
    void ResetAnimatorParameters();

    bool AnimationLeaves() const { return true; }
    /// @}

    /// @name Parameters of the main animator
    /// @{
    void SetTrigger() { Parameters::SetTrigger(m_MainAnimator); }
    void SetTrigger(int hashID) { Parameters::SetTrigger(m_MainAnimator, hashID); }

    /// `animator` is not used.
    void SetState(const Ref<Animator>& animator, int stateIndex, int stateValue);

    template <class T>
    void SetParameter(int hashID, const T& value)
    {
        Parameters::SetParameter(m_MainAnimator, hashID, value);
    }
    /// @}

    /// @name Controllers
    /// @{
    /// Switches to the first listed controller whose name contains the tag, and answers true. For an empty or unknown
    /// tag it is `SetDefaultRuntimeAnimatorController`. A gap in the list is logged and ends the search.
    bool SetRuntimeAnimatorController(std::string_view nameTag);

    /// Puts the controller on the animator unnoticed: no later call counts it as a switch.
    void SetRuntimeAnimatorController(const Ref<AnimatorControllerBase>& controller);

    /// Returns to the controller that the animator woke with. False when no other was switched in.
    bool SetDefaultRuntimeAnimatorController();
    /// @}

    /// @name Playback
    /// @{
    /// With `updateAnimator` the animator also makes a step of no length.
    void SetSpeed(float speed, bool updateAnimator);

    /// Jumps to the state within the call.
    void RunAnimatorWithName(std::string_view stateName, int layer);
    void ForceUpdate(float updateTime);
    void EnabledAnimator(bool isEnabled) { m_MainAnimator->setEnabled(isEnabled); }
    void StopAnimator() { EnabledAnimator(false); }
    void SetAnimationCullMode(AnimatorCullingMode mode) { m_MainAnimator->cullingMode = mode; }
    void RestoreAnimationCullMode() { SetAnimationCullMode(m_DefaultAnimatorCullingMode); }

    /// These two have no effect.
    void SetAnimatorOverrideController(int index, bool reset) {}
    void StopParticle() {}
    /// @}

    void OnCreateFromSpawnPool(const Ref<IPooledAsset>&) override { m_IsDespawned = false; }

    /// Returns to the default controller.
    void OnRespawnFromSpawnPool() override;

    /// Forgets the event action, the animation and the pose. The speed and the replaced ids stay.
    void OnDespawnToSpawnPool() override;

    void OnStateEnter(int stateHash, int arg) override;
    void OnStateExit(int stateHash, int arg) override;

    bool ignoreSpeedChange = false;
    bool SupportPose = false; ///< The animator has the pose parameter.

    /// Entry 0 doubles as the default: it counts as switched in whenever no other entry is.
    std::vector<Ref<AnimatorControllerBase>> runtimeAnimatorController;

    Ref<IStateMachineEventAction> stateMachineEventAction; ///< May be empty.

protected:
    void Awake() override;
    void OnEnable() override;
    void OnValidate() override;

    Ref<Animator> m_MainAnimator;
    HashMap<int, int> m_PlacingAnimation; ///< From the game's animation ids to the animator's.

private:
    using Parameters = PmrActorStateMachineControllerBase;

    static constexpr int k_DefaultControllerIndex = 0;

    /// Remembers the game's id, and gives the animator's.
    int SelectAnimation(int animationId);
    std::optional<int> FindController(std::string_view nameTag) const;

    float m_CurrentSpeed = 1.0f;
    bool m_IsDespawned = false;
    int m_AnimationID = 0;
    int m_PoseID = 0;
    AnimatorCullingMode m_DefaultAnimatorCullingMode = AnimatorCullingMode::AlwaysAnimate;
    int m_RuntimeAnimatorControllerIndex = k_DefaultControllerIndex;
    Ref<AnimatorControllerBase> m_DefaultRuntimeAnimatorController;
};

} // namespace Palomir::ActorSystem
