#pragma once

#include "Skeletal/SkeletonRenderer.h"
#include "Skeletal/SkeletonTracks.h"

namespace Engine
{

/// A skeleton renderer whose tracks advance with game time in its `Update`.
class SkeletonAnimation : public SkeletonRenderer
{
    PMR_DESCRIBED;

public:
    /// Also makes new tracks, and starts the authored animation on track 0.
    void Initialize(bool overwrite) override;
    void ClearState() override;

    /// Initialises when need be; empty without a data asset.
    const Ref<SkeletonTracks>& animationState();

    /// The animation on track 0, or empty; before initialisation, the one it will start with.
    std::string animationName() const;

    /// Plays it on track 0 with the present `loop`, unless exactly that is playing. An empty name clears the track,
    /// and an unknown one logs a warning.
    void setAnimationName(std::string name);

    bool loop = false; ///< Counts when the animation name is next set.
    float timeScale = 1.0f;

protected:
    void Update() override;

private:
    void PlayNamedAnimation();

    std::string m_AnimationName;

    Ref<SkeletonTracks> m_Tracks;
};

} // namespace Engine
