/*
 * Moves clip times on once a frame and hands the events passed on the way to the animators they
 * feed. `Play` and `Stop` add and remove one frame loop handler, with `m_IsPlaying` guarding
 * against a second. The same flag ends a pass under way, since both loops test it before each
 * item.
 */
#include "Engine/Animation/PlayableGraph.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"

#include <utility>

namespace Engine
{

Ref<ClipPlayable> PlayableGraph::CreateClipPlayable(Ref<AnimationClip> clip)
{
    return m_Playables.emplace_back(New<ClipPlayable>(std::move(clip)));
}

void PlayableGraph::Play()
{
    if (!std::exchange(m_IsPlaying, true))
    {
        FrameLoop::On(FrameStage::AfterUpdate) += Bind(this, &PlayableGraph::Advance);
    }
}

void PlayableGraph::Stop()
{
    if (std::exchange(m_IsPlaying, false))
    {
        FrameLoop::On(FrameStage::AfterUpdate) -= Bind(this, &PlayableGraph::Advance);
    }
}

void PlayableGraph::Destroy()
{
    Stop();
    for (const Ref<ClipPlayable>& playable : m_Playables)
    {
        Lifetime::MarkDestroyed(*playable);
    }
    Lifetime::MarkDestroyed(*this);
}

void PlayableGraph::Advance()
{
    // Receivers run inside this loop and may stop the graph or add playables, so it goes by index
    // and reads the size anew.
    for (std::size_t index = 0; m_IsPlaying && index < m_Playables.size(); ++index)
    {
        const Ref<ClipPlayable> playable = m_Playables[index];
        // At 0.25 with a delta of 0.25 the span is 0.25 to 0.5, which takes in an event at 0.3.
        const float from = std::exchange(playable->time, playable->time + Time::deltaTime());
        if (const Ref<AnimationClip> clip = playable->clip)
        {
            clip->ForEachEventBetween(from, playable->time,
                                      [&](const AnimationEvent& event) { SendEvent(playable, event); });
        }
    }
}

void PlayableGraph::SendEvent(const Ref<ClipPlayable>& source, const AnimationEvent& event) const
{
    for (std::size_t index = 0; m_IsPlaying && index < m_Outputs.size(); ++index)
    {
        if (const Ref<Animator> target = m_Outputs[index].target; target && m_Outputs[index].source == source)
        {
            target->Send<IAnimationEventReceiver>(
                [&](IAnimationEventReceiver& receiver) { receiver.OnAnimationEvent(event); });
        }
    }
}

} // namespace Engine
