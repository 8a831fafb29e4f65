#pragma once

#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonAnimationStateSetting.h"
#include "Core/Runtime/GameEntity/IActorModule.h"
#include "Core/Runtime/Pools/ObjectPool.h"

namespace Palomir::ActorSystem
{

/// A request to play an animation on a skeleton's track, with others queued behind it.
class IPlaySkeletonAnimationParameter : public IPlayAnimationParameter
{
public:
    virtual const std::string& animationNameId() const = 0;
    virtual int trackIndex() const = 0;
    virtual const std::vector<PmrSubSkeletonAnimationState>& appendAnimations() const = 0;
};

/// A pooled request. Whoever has played it calls `Recycle`, and does not use it after that.
class PlaySkeletonAnimationParameter : public IPlaySkeletonAnimationParameter
{
public:
    static Ref<PlaySkeletonAnimationParameter> Get();

    /// Empties the request, but keeps its storage.
    void Recycle();

    const std::string& animationNameId() const override { return m_AnimationNameId; }
    void setAnimationNameId(std::string_view id) { m_AnimationNameId = id; }

    const std::string& animationName() const override { return m_AnimationName; }
    void setAnimationName(std::string_view name) { m_AnimationName = name; }

    PmrLoopMode loopMode() const override { return m_LoopMode; }
    void setLoopMode(PmrLoopMode mode) { m_LoopMode = mode; }

    int trackIndex() const override { return m_TrackIndex; }
    void setTrackIndex(int index) { m_TrackIndex = index; }

    const std::vector<PmrSubSkeletonAnimationState>& appendAnimations() const override { return m_AppendAnimations; }
    std::vector<PmrSubSkeletonAnimationState>& appendAnimations() { return m_AppendAnimations; }

    float animSpeedAddRate = 0.0f;

private:
    static const Ref<ObjectPool<PlaySkeletonAnimationParameter>>& s_ObjectPool();

    std::string m_AnimationNameId;
    std::string m_AnimationName;
    PmrLoopMode m_LoopMode = PmrLoopMode::Auto;
    int m_TrackIndex = 0;
    std::vector<PmrSubSkeletonAnimationState> m_AppendAnimations;
};

} // namespace Palomir::ActorSystem
