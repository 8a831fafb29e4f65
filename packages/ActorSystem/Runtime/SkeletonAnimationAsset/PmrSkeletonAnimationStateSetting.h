#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Objects/Asset.h"
#include "Skeletal/SkeletonTracks.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir::ActorSystem
{

/// An animation that is queued along with another.
struct PmrSubSkeletonAnimationState
{
    int trackIndex = 0;
    bool loop = false;
    float delay = 0.0f; ///< In seconds.
    std::string animationName;
};

/// What a skeleton plays for one named state. Its settings asset owns it.
class PmrSkeletonAnimationState : public virtual Object
{
    PMR_DESCRIBED;

public:
    const std::vector<PmrSubSkeletonAnimationState>& subStates() const { return m_SubStates; }

    int trackIndex = 0;
    bool loop = false;
    std::string stateName;
    std::string animationName; ///< When left empty, it becomes the state's name.

private:
    std::vector<PmrSubSkeletonAnimationState> m_SubStates;
};

/// How long one animation takes to blend into another.
struct PmrSkeletonAnimationMix
{
    std::string srcAnimationName;
    std::string destAnimationName;
    float duration = 0.0f; ///< In seconds.
};

/// The named animation states and the mix times that skeletons of one kind share.
class PmrSkeletonAnimationStateSetting : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Finds a state by its `stateName`. Raises `DuplicateKeyError` while two states have one name.
    bool GetAnimationState(std::string_view animationName, Ref<PmrSkeletonAnimationState>& stateConfig);

    void ApplyMix(SkeletonTracks& animationState) const;

    float defaultMix = 0.1f; ///< In seconds, for the pairs that have no time of their own.

private:
    using StateLookup = HashMap<std::string, Ref<PmrSkeletonAnimationState>>;

    StateLookup BuildLookup() const;

    std::vector<Ref<PmrSkeletonAnimationState>> m_AnimationStates;
    std::vector<PmrSkeletonAnimationMix> m_SkeletonAnimationMix;
    StateLookup m_AnimationStateLookup; ///< Built on first use.
};

} // namespace Palomir::ActorSystem
