/*
 * Joins clip animators to the graph's play events: a group subscribes when it is initialised,
 * plays on a matching name and reports its end to the player, while an auto-play node raises its
 * event once the graph is ready.
 */
#include "UIAnimation/AnimationGroupNode.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(AnimationGroupNode, AnimationGraphNode)
{
    PMR_FIELD(eventName);
    PMR_FIELD(animator);
}

PMR_REFLECT(AutoPlayNode, AnimationGraphNode)
{
    PMR_FIELD(eventName);
}

void AnimationGroupNode::OnInitialize(IAnimationGraphPlayer& player)
{
    player.playEvent() += Bind(this, &AnimationGroupNode::OnPlayEvent);
}

void AnimationGroupNode::OnPlayEvent(std::string_view name)
{
    if (name == eventName)
    {
        PlayGroup();
    }
}

void AnimationGroupNode::PlayGroup()
{
    const Ref self(this);
    ++m_PlayCount;
    setPlaying(true);
    if (!animator)
    {
        Complete();
        return;
    }
    const std::uint32_t play = m_PlayCount;
    const Weak<AnimationGroupNode> weakSelf(self);
    // The callback holds the group weakly, since the group owns the animator that stores it. The
    // count rejects old plays: a callback made at play 1 does nothing once a second play has made
    // the count 2.
    animator->Play([weakSelf, play] {
        if (const Ref<AnimationGroupNode> group = weakSelf.Lock(); group && group->m_PlayCount == play)
        {
            group->Complete();
        }
    });
}

void AnimationGroupNode::Reset()
{
    // Makes the callback of the stopped play stale.
    ++m_PlayCount;
    if (animator && animator->isPlaying())
    {
        animator->Stop();
    }
    AnimationGraphNode::Reset();
}

void AnimationGroupNode::Complete()
{
    setPlaying(false);
    if (const Ref<IAnimationGraphPlayer> graphPlayer = player())
    {
        graphPlayer->OnCompleteAnimationGroup(*this);
    }
}

void AutoPlayNode::OnInitializeCompleted()
{
    if (const Ref<IAnimationGraphPlayer> graphPlayer = player())
    {
        setPlaying(true);
        graphPlayer->Play(eventName);
    }
}

} // namespace Engine
