/*
 * Holds what the movement modules share: reporting a collision through the hosting component, and
 * passing a link's positions to its line-renderer animations. OnAssetLoaded fills the animation
 * list and Register adds to it; the update methods and InvokeEndLinkEvent walk it, and
 * RecycleLineRendererAnimations empties it. Calls made from here may put the module away before
 * they return, which the use count and the index loops allow for.
 */
#include "EffectSystem/Runtime/Movement/EffectMovementBehaviourModuleAbstract.h"

#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectMovementBehaviourModuleAbstract, Object)
{
}

PMR_REFLECT(EffectMovementBehaviourLineRendererModuleAbstract, EffectMovementBehaviourModuleAbstract)
{
}

void EffectMovementBehaviourModuleAbstract::DisableModule()
{
    m_AutoDestroyAfterCollision = true;
    // A caller that noted use 4 finds 5 afterwards and knows its use is over. Only equality is
    // tested, so the count may wrap.
    ++m_UseCount;
}

bool EffectMovementBehaviourModuleAbstract::DOCollision(Vector3 startPos, Vector3 currentPos)
{
    const Ref<EffectMovementGenericBehaviour> component = owner();
    if (!component)
    {
        return false;
    }
    if (m_AutoDestroyAfterCollision)
    {
        component->DOCollision(startPos, currentPos);
        // The component has ended the action, or the callback had already stopped the effect;
        // either way the module is done.
        return false;
    }
    const std::uint32_t use = m_UseCount;
    // The component checks its owner and handle; IsSameUse adds that this module was not put away
    // during the callback.
    return component->InvokeOnCollision(startPos, currentPos) && IsSameUse(use);
}

void EffectMovementBehaviourLineRendererModuleAbstract::OnAssetLoaded()
{
    const Ref<EffectMovementGenericBehaviour> component = owner();
    // Cleared before the owner test, so that no animations of an earlier instance stay when there
    // is no component.
    m_LineRendererAnimations.clear();
    if (!component)
    {
        return;
    }
    component->GetComponentsInChildren<ILineRendererControlBehaviour>(false, m_LineRendererAnimations);
    // A copy: binding an animation may register further ones.
    const std::vector<Ref<ILineRendererControlBehaviour>> found = m_LineRendererAnimations;
    for (const Ref<ILineRendererControlBehaviour>& animation : found)
    {
        animation->Bind(component);
        animation->StartLink();
        animation->SetLinkState(LinkEffectState::Connecting);
        animation->ManualUpdate(0.0f, startPosition(), currentEndPosition(), endPosition());
    }
}

void EffectMovementBehaviourLineRendererModuleAbstract::Register(
    const Ref<ILineRendererControlBehaviour>& lineRendererControl)
{
    m_LineRendererAnimations.push_back(lineRendererControl);
}

void EffectMovementBehaviourLineRendererModuleAbstract::UpdateLineRenderers()
{
    // Without a clock the animations still get the current positions, with a delta of 0.
    UpdateLineRenderersBy(m_LocalTime ? m_LocalTime->deltaTime() : 0.0f);
}

void EffectMovementBehaviourLineRendererModuleAbstract::UpdateAfterRegisterLineRenderers()
{
    UpdateLineRenderersBy(0.0f);
}

void EffectMovementBehaviourLineRendererModuleAbstract::UpdateLineRenderersBy(float deltaTime)
{
    // By index: an animation may end the link, which recycles the list.
    for (size_t i = 0; i < m_LineRendererAnimations.size(); ++i)
    {
        // This reference keeps the animation alive if its own update empties the list.
        const Ref<ILineRendererControlBehaviour> animation = m_LineRendererAnimations[i];
        animation->ManualUpdate(deltaTime, startPosition(), currentEndPosition(), endPosition());
    }
}

void EffectMovementBehaviourLineRendererModuleAbstract::InvokeEndLinkEvent()
{
    for (size_t i = 0; i < m_LineRendererAnimations.size(); ++i)
    {
        const Ref<ILineRendererControlBehaviour> animation = m_LineRendererAnimations[i];
        animation->InvokeEndLinkEvent();
    }
}

void EffectMovementBehaviourLineRendererModuleAbstract::RecycleLineRendererAnimations()
{
    const std::vector<Ref<ILineRendererControlBehaviour>> animations = std::move(m_LineRendererAnimations);
    // A moved-from vector has no guaranteed content, hence the clear. An animation registered
    // during OnRecycle lands in this emptied list, not in the one being walked.
    m_LineRendererAnimations.clear();
    for (const Ref<ILineRendererControlBehaviour>& animation : animations)
    {
        animation->OnRecycle();
    }
}

} // namespace Palomir::EffectSystem
