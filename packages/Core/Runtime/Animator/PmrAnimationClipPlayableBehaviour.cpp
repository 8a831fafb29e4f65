/*
 * Builds a graph that feeds one clip to the animator on the same object, and starts and stops it
 * with the component. The graph is made once and kept while disabled, so the other callbacks test
 * for it.
 */
#include "Core/Runtime/Animator/PmrAnimationClipPlayableBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/PlayableGraph.h"

namespace Palomir
{

PMR_REFLECT(PmrAnimationClipPlayableBehaviour, Behaviour)
{
    PMR_RUNTIME_FIELD(m_PlayableGraph);
    PMR_FIELD(m_AnimationClip);
}

void PmrAnimationClipPlayableBehaviour::OnEnable()
{
    if (!m_PlayableGraph)
    {
        m_PlayableGraph = New<PlayableGraph>();
        m_AnimationClipPlayable = m_PlayableGraph->CreateClipPlayable(m_AnimationClip);
        m_PlayableGraph->AddOutput({"Animation", GetComponent<Animator>(), m_AnimationClipPlayable});
    }
    m_PlayableGraph->Play();
}

void PmrAnimationClipPlayableBehaviour::OnDisable()
{
    if (m_PlayableGraph)
    {
        m_PlayableGraph->Stop();
        // Without this rewind the kept graph would resume mid-clip at the next enabling.
        m_AnimationClipPlayable->time = 0.0f;
    }
}

void PmrAnimationClipPlayableBehaviour::OnDestroy()
{
    if (m_PlayableGraph)
    {
        m_PlayableGraph->Destroy();
    }
}

} // namespace Palomir
