#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Engine
{
class AnimationClip;
class ClipPlayable;
class PlayableGraph;
} // namespace Engine

namespace Palomir
{

/// Plays one clip on the animator beside it, without a controller, from the start each time it is enabled.
class PmrAnimationClipPlayableBehaviour : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<PlayableGraph> m_PlayableGraph; ///< Made at the first enabling.
    Ref<ClipPlayable> m_AnimationClipPlayable;
    Ref<AnimationClip> m_AnimationClip;
};

} // namespace Palomir
