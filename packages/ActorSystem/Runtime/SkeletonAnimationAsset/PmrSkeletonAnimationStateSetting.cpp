/*
 * Answers which animation a named state plays, and writes blend times into a skeleton's tracks.
 * Lookups go through a table that is built from the list of states on first use; once it has
 * entries it is not rebuilt, so a state added to the list afterwards is not found.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonAnimationStateSetting.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(PmrSubSkeletonAnimationState)
{
    PMR_FIELD(trackIndex);
    PMR_FIELD(loop);
    PMR_FIELD(delay);
    PMR_FIELD(animationName);
}

PMR_REFLECT(PmrSkeletonAnimationState)
{
    PMR_FIELD(trackIndex);
    PMR_FIELD(loop);
    PMR_FIELD(stateName);
    PMR_FIELD(animationName);
    PMR_FIELD(m_SubStates);
}

PMR_REFLECT(PmrSkeletonAnimationMix)
{
    PMR_FIELD(srcAnimationName);
    PMR_FIELD(destAnimationName);
    PMR_FIELD(duration);
}

PMR_REFLECT(PmrSkeletonAnimationStateSetting, SettingsAsset)
{
    PMR_FIELD(m_AnimationStates);
    PMR_FIELD(defaultMix);
    PMR_FIELD(m_SkeletonAnimationMix);
}

bool PmrSkeletonAnimationStateSetting::GetAnimationState(std::string_view animationName,
                                                         Ref<PmrSkeletonAnimationState>& stateConfig)
{
    if (m_AnimationStateLookup.empty())
    {
        m_AnimationStateLookup = BuildLookup();
    }
    // An unknown name sets the caller's reference to null; it does not keep what it held before.
    stateConfig = m_AnimationStateLookup.GetOrDefault(animationName);
    return stateConfig != nullptr;
}

PmrSkeletonAnimationStateSetting::StateLookup PmrSkeletonAnimationStateSetting::BuildLookup() const
{
    // Filled aside and returned whole. If Add raises for a duplicate name, the member table stays
    // empty, and the next call builds and raises again, where a half-filled table would give
    // answers.
    StateLookup lookup;
    for (const Ref<PmrSkeletonAnimationState>& state : m_AnimationStates)
    {
        if (state->animationName.empty())
        {
            // Written into the shared state itself, so whoever finds it can play `animationName`
            // as it stands: a state "Run" without an animation plays "Run".
            state->animationName = state->stateName;
        }
        lookup.Add(state->stateName, state);
    }
    return lookup;
}

void PmrSkeletonAnimationStateSetting::ApplyMix(SkeletonTracks& animationState) const
{
    animationState.mixes.defaultMix = defaultMix;
    for (const PmrSkeletonAnimationMix& mix : m_SkeletonAnimationMix)
    {
        animationState.mixes.SetMix(mix.srcAnimationName, mix.destAnimationName, mix.duration);
    }
}

} // namespace Palomir::ActorSystem
