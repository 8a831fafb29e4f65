/*
 * Keeps a model's animator in line with what the game last asked for, across disabling and
 * pooling. The animation, pose and speed setters record the request and then write it to the
 * animator; OnEnable plays that record back. Awake saves the animator's first controller and
 * culling mode, so that later switches can be undone. Despawning clears the animation and pose and
 * marks the model, and respawning restores the controller before it lifts the mark. State events
 * travel the other way, from OnStateEnter and OnStateExit to the event action, if one is set.
 */
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetAnimatorBehaviour.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Animator/AnimatorUtils.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrModelAssetAnimatorBehaviour, Behaviour)
{
    PMR_FIELD(m_MainAnimator);
    PMR_FIELD(ignoreSpeedChange);
    PMR_FIELD(runtimeAnimatorController);
    PMR_FIELD(SupportPose);
}

namespace
{
/// Tells the artist which entry of which model's controller list is empty.
constexpr std::string_view k_EmptyControllerMessage =
    "{0}模型ActorAnimControl脚本上‘动画用切换:[0正常1进场]’列表有空内容。 "
    "模型导出问题，确认后重新导出模型。第:{1}个内容为空";
} // namespace

void PmrModelAssetAnimatorBehaviour::Awake()
{
    if (m_MainAnimator)
    {
        // RestoreAnimationCullMode and SetDefaultRuntimeAnimatorController put these two back, so
        // they have to be read before anything changes them on the animator.
        m_DefaultAnimatorCullingMode = m_MainAnimator->cullingMode;
        m_DefaultRuntimeAnimatorController = m_MainAnimator->controller();
    }
}

void PmrModelAssetAnimatorBehaviour::OnEnable()
{
    // While the model is marked as despawned, enabling it applies nothing. OnCreateFromSpawnPool
    // or OnRespawnFromSpawnPool lifts the mark.
    if (m_MainAnimator && !m_IsDespawned)
    {
        ResetAnimatorRuntimeParameters();
    }
}

void PmrModelAssetAnimatorBehaviour::OnValidate()
{
    if (!m_MainAnimator)
    {
        m_MainAnimator = GetComponentInChildren<Animator>(true);
    }
}

void PmrModelAssetAnimatorBehaviour::OnRespawnFromSpawnPool()
{
    SetDefaultRuntimeAnimatorController();
    m_IsDespawned = false;
}

void PmrModelAssetAnimatorBehaviour::OnDespawnToSpawnPool()
{
    // Dropped so that state events of a pooled model no longer reach its former user.
    stateMachineEventAction = nullptr;
    ResetRunAnimatorParameters();
    m_IsDespawned = true;
}

void PmrModelAssetAnimatorBehaviour::OnStateEnter(int stateHash, int arg)
{
    if (stateMachineEventAction)
    {
        stateMachineEventAction->OnStateEnterAction().InvokeIfSet(stateHash, arg);
    }
}

void PmrModelAssetAnimatorBehaviour::OnStateExit(int stateHash, int arg)
{
    if (stateMachineEventAction)
    {
        stateMachineEventAction->OnStateExitAction().InvokeIfSet(stateHash, arg);
    }
}

int PmrModelAssetAnimatorBehaviour::SelectAnimation(int animationId)
{
    // The id is stored as the game gave it, since SetAnimationState compares against the game's
    // ids. If 5 is replaced by 12, a request for 5 stores 5 and returns 12. Playing the record
    // back looks 5 up again, so a replacement changed in the meantime takes effect. The lookup is
    // a single step: a replacement for 12 is not followed.
    m_AnimationID = animationId;
    const int* const replacement = m_PlacingAnimation.Find(animationId);
    return replacement != nullptr ? *replacement : animationId;
}

void PmrModelAssetAnimatorBehaviour::SetAnimationState(int animationId, bool bLeaveState, float speed, bool forceChange)
{
    // The comparison must come before SelectAnimation, which overwrites m_AnimationID. A repeated
    // id without `forceChange` leaves the speed alone too.
    if (forceChange || animationId != m_AnimationID)
    {
        Parameters::SetAnimationId(m_MainAnimator, SelectAnimation(animationId), bLeaveState);
        SetSpeed(speed, false);
    }
}

void PmrModelAssetAnimatorBehaviour::SetAnimationId(int animationId)
{
    Parameters::SetAnimationId(m_MainAnimator, SelectAnimation(animationId));
}

void PmrModelAssetAnimatorBehaviour::SetInteger(int iState)
{
    Parameters::SetInteger(m_MainAnimator, SelectAnimation(iState));
}

void PmrModelAssetAnimatorBehaviour::SetAnimationPose(int iPose)
{
    // Remembered even when the pose is not supported, so that a later playback can apply it once
    // SupportPose is on.
    m_PoseID = iPose;
    if (SupportPose)
    {
        Parameters::SetPose(m_MainAnimator, iPose);
    }
}

void PmrModelAssetAnimatorBehaviour::SetAnimatorRuntimeParameters(int animationID, bool leaveState, float animSpeed)
{
    // The animation's trigger serves the pose too.
    SetAnimationPose(m_PoseID);
    // The change is forced because ResetAnimatorRuntimeParameters passes m_AnimationID itself,
    // which would otherwise count as no change.
    SetAnimationState(animationID, leaveState, animSpeed, true);
}

void PmrModelAssetAnimatorBehaviour::ResetRunAnimatorParameters()
{
    m_AnimationID = 0;
    m_PoseID = 0;
}

void PmrModelAssetAnimatorBehaviour::ResetAnimatorParameters()
{
    ResetRunAnimatorParameters();
    AnimatorUtils::ResetAnimatorParameters(m_MainAnimator);
}

void PmrModelAssetAnimatorBehaviour::SetState(const Ref<Animator>&, int stateIndex, int stateValue)
{
    Parameters::SetState(m_MainAnimator, stateIndex, stateValue);
}

bool PmrModelAssetAnimatorBehaviour::SetRuntimeAnimatorController(std::string_view nameTag)
{
    if (!m_MainAnimator)
    {
        return false;
    }
    // An empty tag skips the search, so it never logs a gap in the list.
    const std::optional<int> index = nameTag.empty() ? std::nullopt : FindController(nameTag);
    if (!index)
    {
        return SetDefaultRuntimeAnimatorController();
    }
    // A tag that finds entry 1 switches and stores 1; the same tag again only answers true. A tag
    // that finds entry 0 then puts that entry in, after which a return to the default has nothing
    // to do and answers false.
    if (*index != m_RuntimeAnimatorControllerIndex)
    {
        m_RuntimeAnimatorControllerIndex = *index;
        SetRuntimeAnimatorController(runtimeAnimatorController[*index]);
    }
    return true;
}

std::optional<int> PmrModelAssetAnimatorBehaviour::FindController(std::string_view nameTag) const
{
    for (int index = 0; index < CountOf(runtimeAnimatorController); ++index)
    {
        const Ref<AnimatorControllerBase>& controller = runtimeAnimatorController[index];
        if (!controller)
        {
            // The message counts from one, so a gap at index 1 is reported as 2.
            EngineLog::Error(Format(k_EmptyControllerMessage, name(), index + 1));
            break;
        }
        if (Contains(controller->name(), nameTag))
        {
            return index;
        }
    }
    return std::nullopt;
}

void PmrModelAssetAnimatorBehaviour::SetRuntimeAnimatorController(const Ref<AnimatorControllerBase>& controller)
{
    m_MainAnimator->setController(controller);
}

bool PmrModelAssetAnimatorBehaviour::SetDefaultRuntimeAnimatorController()
{
    // The tag overload moves the index only when there is a main animator. A model that never had
    // one therefore returns here on respawn, before the animator is touched.
    if (m_RuntimeAnimatorControllerIndex == k_DefaultControllerIndex)
    {
        return false;
    }
    m_RuntimeAnimatorControllerIndex = k_DefaultControllerIndex;
    SetRuntimeAnimatorController(m_DefaultRuntimeAnimatorController);
    return true;
}

void PmrModelAssetAnimatorBehaviour::SetSpeed(float speed, bool updateAnimator)
{
    // Returning before the store leaves the remembered speed unchanged as well.
    if (ignoreSpeedChange)
    {
        return;
    }
    m_CurrentSpeed = speed;
    m_MainAnimator->speed = speed;
    if (updateAnimator)
    {
        m_MainAnimator->Update(0.0f);
    }
}

void PmrModelAssetAnimatorBehaviour::RunAnimatorWithName(std::string_view stateName, int layer)
{
    m_MainAnimator->Play(stateName, layer);
    // Play takes effect at the animator's next update, so a step of no length enters the state
    // without advancing time.
    m_MainAnimator->Update(0.0f);
}

void PmrModelAssetAnimatorBehaviour::ForceUpdate(float updateTime)
{
    if (m_MainAnimator->sceneObject()->activeInHierarchy())
    {
        m_MainAnimator->Update(updateTime);
    }
}

} // namespace Palomir::ActorSystem
