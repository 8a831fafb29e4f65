#pragma once

#include "UIAnimation/AnimationGraphNode.h"
#include "UIAnimation/ClipAnimator.h"

namespace Engine
{

/// Plays a clip animator when its player raises the group's event name, and tells the player when the animation has
/// finished. A group without an animator, or with an animator whose object is gone, finishes at once. A play of the
/// group while it runs starts the timeline again.
class AnimationGroupNode : public AnimationGraphNode
{
    PMR_DESCRIBED;

public:
    std::string eventName;      ///< The play event that starts the group.
    Ref<ClipAnimator> animator; ///< What the group plays; may be empty.

    std::string styleClass() const override { return "node-group"; }
    void Reset() override;

    /// Starts the animation as if its event had been raised.
    void PlayGroup();

protected:
    void OnInitialize(IAnimationGraphPlayer& player) override;

private:
    void OnPlayEvent(std::string_view name);
    void Complete();

    std::uint32_t m_PlayCount = 0; ///< Tells a completion of an earlier play from the present one.
};

/// Plays its event name as soon as its graph has been initialised. Its priority of -10 puts it after every node that
/// waits for a play, so that those have subscribed by then.
class AutoPlayNode : public AnimationGraphNode
{
    PMR_DESCRIBED;

public:
    std::string eventName;

    int priority() const override { return -10; }
    std::string styleClass() const override { return "node-enter"; }
    void OnInitializeCompleted() override;
};

} // namespace Engine
